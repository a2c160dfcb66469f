require("game.ui").screen(_ENV, {"SettingsView"})
