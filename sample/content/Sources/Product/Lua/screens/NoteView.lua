-- A tap anywhere closes it, which is what a view's mask does unless the script has "OnMaskClick".
function DoInit() self.Shadow = Client.Library.ShadowType.Shadow end
