require("game.ui").screen(_ENV, {"HeroesView", "HeroRow", "HeroView"})
