-- The picture of a reward's toast. The sample has one item.
function BindItemValue(picture)
  Client.Library.IconData.SetIconByName(picture, "potion")
end
