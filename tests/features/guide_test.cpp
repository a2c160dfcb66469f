/*
 * Builds and drives the small game that the tutorial's tests run in. PackGuide turns rows into the
 * guide table and packs it with the fixed content, LogIn starts the game and fetches the progress
 * from the test server, and Play runs a script and lets the game settle. The remaining methods
 * read the outcome: what is on screen, which hooks ran and which reports reached the server. Notes
 * and reports are handed out once, so a test sees just what is new since it last asked.
 */
#include "tests/features/guide_test.h"

#include <set>

#include "content/cache/object_cache.h"
#include "net/http/request_names.h"

namespace brenix {
namespace {

// Common to all the tests. The desk's script makes each listed hook a function that adds its own
// name to the global `notes`, so that table has to exist before a hook runs.
const ContentFiles kSchool = {
    {"Tables/Constant.csv", "name,val\nisGuideTrue,1\n"},
    {"Tables/UIOpenBase.csv",
     "id,conditionType,level,vipLevel,isOpen\n0,0,0,0,1\n1,1,10,3,1\n2,2,10,3,1\n3,0,10,3,1\n4,0,0,0,0\n"},
    {"Lua/School.lua", R"(
      function AssetNames() return {"Desk", "Popup", "Board", "sound_hint"} end
      function OnEnter(_, entered) self:OpenView("Desk", "SchoolModel", false) entered() end)"},
    {"Lua/SchoolModel.lua", ""},
    {"Lua/Popup.lua", ""},
    {"Lua/Board.lua", ""},
    {"Lua/Desk.lua", R"(
      for hook in ("Before After OnGoClick OnCardBeginDrag OnCardEndDrag OnTrayDrop OnShelfBuyClick"):gmatch("%a+") do
        _ENV[hook] = function() notes[#notes + 1] = hook end
      end
      function OnAskClick() Lib.HttpBehaviour.instance:GameHttpRequest("ask", Lib.LuaHttpParam.CreateHttpParam("?"), type, false, false) end
      function Ready() return _G.ready end)"},
    {"School/Popup.prefab", R"({"anchor": "fill"})"},
    {"School/Board.prefab", R"({"anchor": "fill"})"},
    {"School/Desk.prefab", R"({"anchor": "fill",
      "/Go": {"at": [100, 450], "size": [150, 80], "Image": {}, "ButtonBrenix": {}},
      "/Ask": {"at": [-200, 450], "Image": {}, "ButtonBrenix": {}},
      "/Name": {"Image": {}, "InputField": {"label": "text"}, "/text": {"anchor": "fill", "Text": {}}},
      "/Card": {"at": [-150, -200], "Image": {}, "TestDrag": {}},
      "/Tray": {"at": [150, -200], "Image": {}, "TestDrag": {}},
      "/Shelf": {"at": [0, -350], "/first": {"at": [-100, 0], "/Buy": {}}, "/second": {"at": [100, 0], "/Buy": {}}}})"}};

std::string Describe(const GuideFinishedReq& report) {
  std::string groups;
  for (const GuideGroupPB& group : report.module().groups()) {
    groups += fmt::format(" {}{}", group.status(), group.keystepfinished() ? "*" : "");
  }
  const std::string record = fmt::format("({}={}:{})", report.module().moduleid(), report.module().status(), groups);
  // A report without a record reads as module 0 with status 0 and no groups, which comes out as
  // "(0=0:)" and is left off, so just the step's id remains.
  return std::to_string(report.stepid()) + (record == "(0=0:)" ? "" : record);
}

}  // namespace

void GuideTest::PackGuide(const Rows& rows, ContentFiles more) {
  std::set<std::string> columns;
  Rows whole = rows;
  for (auto& row : whole) {
    // Inserting leaves cells that are already there alone, so these are defaults. A row with only
    // an id of 3 gets the desk, group 1 of module 1 and the text "3".
    row.insert({{"module", "1"}, {"group", "1"}, {"view", "Desk"}, {"charPos", "1"}, {"charText", row["id"]}});
    for (const auto& cell : row) columns.insert(cell.first);
  }
  // The id is written by hand as the first column, so it must not come up again among the others.
  columns.erase("id");
  std::string table = "id";
  for (const std::string& column : columns) table += "," + column;
  for (auto& row : whole) {
    table += "\n" + row["id"];
    // Quoted so that a comma inside a cell does not split it. A column that only other rows have
    // gives an empty cell here.
    for (const std::string& column : columns) table += ",\"" + row[column] + "\"";
  }
  more.emplace("Tables/Guide.csv", table);
  // Files that are already in `more` win over the school's own, so a test can replace any of them
  // by using the same path.
  more.insert(kSchool.begin(), kSchool.end());
  PackGame(more);
}

void GuideTest::LogIn() {
  Launch();
  EnterSchool();
}

void GuideTest::EnterSchool() {
  // Has to be set before the script below, which hands the address to the HTTP layer before it
  // asks for the progress.
  SetGlobal("url", server.Url());
  Run(R"(
    notes, fetched = {}, false
    guide, manager = Lib.GuideManager.instance, Lib.ModuleManager.instance
    Engine.Object.Destroy(Engine.SceneObject.Find("start"))
    Lib.HttpBehaviour.instance:SetGameHttpServerURL(url)
    manager.Parent = Lib.RootManager.instance:CreateCanvasRoot("UIRoot", "UILayer").transform
    Lib.ResTableContainer.instance:initTables(function()
      guide:Init()
      guide:Clear()
      guide:CheckGuide(function() fetched = true end)
    end))");
  // The module is opened only after the progress has arrived, so the guide knows what is finished
  // before the desk appears.
  AwaitServer([&] { return Eval("fetched").AsFlag(); });
  Play("manager:ResetMainModule('School')");
  Run("school = manager.CurrentModule");
}

void GuideTest::StartGuide(const Rows& rows, const ContentFiles& more) {
  PackGuide(rows, more);
  LogIn();
}

void GuideTest::Play(const std::string& source) {
  Run(source);
  // Two frames let the script's work begin, since a load that has not started yet would look like
  // a finished one to the next line.
  RunFrames(2);
  AwaitServer([] { return !ObjectCache::instance().InCaching(); });
  // Another 0.6 seconds in even steps, for whatever still moves or waits after loading.
  for (int i = 0; i < 6; ++i) RunFrame(0.1);
}

std::string GuideTest::Showing() {
  for (const char* panel : {"left", "right", "bottomLeft", "bottomRight"}) {
    const std::string path = fmt::format("GuideChat/{}/text", panel);
    // A panel with text is looked for before the mask, so the mask is named only when nobody
    // speaks.
    if (SceneObject::Find(path)) return TextOf(path);
  }
  return SceneObject::Find("GuideChat/mask") ? "mask" : "free";
}

std::string GuideTest::TakeNotes() {
  std::string notes = Eval("table.concat(notes, ' ')").AsText();
  Run("notes = {}");
  return notes;
}

std::string GuideTest::TakeReports(size_t count) {
  const auto received = [this] { return server.Game().Requests(RequestName::kGuideFinished); };
  // Waits for `count` reports beyond those already taken, but returns all that are there. With 2
  // taken, a count of 1 and 4 received, it returns the last two.
  AwaitServer([&] { return received().size() >= reportsTaken_ + count; });
  std::vector<std::string> texts;
  // Goes through one snapshot and moves the member itself forward, so the next call starts right
  // after the last report returned.
  for (const auto requests = received(); reportsTaken_ < requests.size(); ++reportsTaken_) {
    GuideFinishedReq report;
    EXPECT_TRUE(report.ParseFromString(requests[reportsTaken_].bytes));
    texts.push_back(Describe(report));
  }
  return Join(texts, " ");
}

}  // namespace brenix
