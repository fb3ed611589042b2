import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls

Window {
    id: root
    color: Theme.background

    function show(name) {
        switch (name) {
        case "two":
            two.open()
            two.title = "Sign Out"
            two.text = "Do you want to sign out of your account?"
            break
        case "one":
            one.open()
            one.title = "Sign In"
            one.text = "Your e-mail address or password is not correct.\n\nPlease check them and try again."
            break
        case "long":
            one.open()
            one.title = "Terms"
            one.text = Array(30).join("The service may be unavailable for short periods while it is maintained. ")
            break
        case "content":
            two.open()
            two.title = "Message"
            two.content = form
            break
        case "pressed":
            two.open()
            two.title = "Pressed"
            two.text = "The first button is held down."
            two.box.children[0].children[2].children[1].children[0].down = true
            break
        case "none":
            none.open()
            none.title = "Please wait"
            none.text = "Press Back to close."
            break
        case "loading":
            loading.message = "Creating"
            loading.open()
            break
        case "offline":
            offline.visible = true
            break
        case "options":
            options.open()
            options.title = "Options"
            options.content = optionsContent
            break
        }
    }

    // A screen underneath, so the scrim has something to cover.
    Column {
        x: 16; y: 16; spacing: 10
        Repeater {
            model: 6
            Rectangle { width: root.width - 32; height: 56; radius: 10; color: Theme.surface }
        }
    }

    Alert { id: two; buttons: ["Yes", "No"] }
    Alert { id: one; buttons: ["OK"] }
    Alert { id: none }
    Alert { id: options; buttons: ["Close"] }
    AlertLoading { id: loading }
    AlertOffline { id: offline; visible: false }

    property Item form: Column {
        width: 260
        spacing: 8
        Text { text: "Text to show on the thermostat:"; font.family: Theme.fontFamily; font.pixelSize: 14; color: Theme.textSecondary }
        Rectangle { width: parent.width; height: 64; radius: 8; border.color: Theme.divider; color: "#FAFBFC" }
    }

    property Item optionsContent: Row {
        spacing: 12
        AlertButtonAccountSkin { text: "Account" }
        AlertButtonLogoutSkin { text: "Sign Out"; down: true }
    }
}
