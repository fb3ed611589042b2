import QtQuick
import Norlet.Controls
import Norlet.Screens

// The selected location's thermostats, one row each in the family's look; a
// tap on a row goes to the logic.
ListView {
    id: list
    objectName: "equipmentList"

    required property LocationsViewLogic logic
    property bool tablet: false

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: logic.equipment
    delegate: tablet ? tabletRow : phoneRow
    Accessible.name: qsTr("Thermostats")

    Component {
        id: phoneRow
        LocationsItemRendererPhone {
            required property int index
            required property var model
            width: ListView.view.width
            height: implicitHeight
            label: model.name
            iconSource: model.iconSource
            message: model.message
            temperature: model.temperature
            alertCount: model.alertCount
            selected: index === list.logic.rows.selection
            onClicked: list.logic.rowTapped(index)
        }
    }
    Component {
        id: tabletRow
        LocationsItemRendererTablet {
            required property int index
            required property var model
            width: ListView.view.width
            height: implicitHeight
            label: model.name
            iconSource: model.iconSource
            message: model.message
            temperature: model.temperature
            alertCount: model.alertCount
            selected: index === list.logic.rows.selection
            onClicked: list.logic.rowTapped(index)
        }
    }
}
