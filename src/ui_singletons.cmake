# QML files of Norlet.Controls that are singletons (one per line).
set(NORLET_UI_SINGLETONS
  components/Theme.qml
)
