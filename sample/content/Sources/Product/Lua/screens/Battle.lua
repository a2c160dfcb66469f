require("game.ui").screen(_ENV, {"BattleView", "Fighter", "RayLink", "Curse", "SkeletonFill"})
