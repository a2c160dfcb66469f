require("game.ui").screen(_ENV, {"ChatView"})
