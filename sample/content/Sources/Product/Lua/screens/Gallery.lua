require("game.ui").screen(_ENV, {"GalleryView", "NoteView"})
