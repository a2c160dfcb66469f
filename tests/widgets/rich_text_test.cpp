/*
 * Checks how markup in labels becomes links and sprites. RewriteLinks turns link tags into
 * coloured text with character ranges; quad tags reserve room that a sprite mesh fills, on the
 * label's own child or on one drawer shared by several labels; numbered sprite tags become spaces
 * when SaveTextfor is called from Lua. The tests write a text, run a frame so that meshes are
 * rebuilt, and compare vertices, texture coordinates, notes or the log. Meshes hold four vertices
 * for each character or sprite, which the index arithmetic relies on.
 */
#include "engine/ui/screen_space.h"
#include "tests/widgets/widget_test.h"
#include "widgets/rich_text/inline_sprite_manager.h"
#include "widgets/rich_text/inline_sprite_text.h"
#include "widgets/rich_text/inline_text.h"

namespace brenix {
namespace {

// A placeholder 24 high and 24 * 1.5 = 36 wide. Its name is the stem of star_1 and star_2 in the
// sprite sheet.
const std::string kStar = "<quad name=star size=24 width=1.5 />";

TEST(InlineMarkup, LinksBecomeBlueTextAndCountInCharacters) {
  const LinkedText text =
      RewriteLinks("去o <a href=shop>Shop</a>!<a href=a b>no</a><a href=x>商\n店</a><a href=y>open");
  EXPECT_EQ(text.output, "去o <color=blue>Shop</color>!<a href=a b>no</a><color=blue>商\n店</color><a href=y>open");
  ASSERT_EQ(text.links.size(), 2u);
  // Three characters and the 12 of the colour tag come before Shop, so it runs from 15 to 19.
  // Counting the bytes of the first character instead would give 17.
  EXPECT_EQ(std::tuple(text.links[0].name, text.links[0].begin, text.links[0].end), std::tuple("shop", 15u, 19u));
  EXPECT_EQ(std::tuple(text.links[1].name, text.links[1].begin, text.links[1].end), std::tuple("x", 58u, 61u));
}

class RichText : public WidgetTest {
 protected:
  RichText() {
    // The four sprites stand side by side in a sheet of 128, so each spans a quarter of it in u.
    // Their IDs have gaps, which tells a lookup by ID from one by position.
    Show(R"({
      "anchor": "fill",
      "/own": {"size": [200, 100], "InlineText": {"truncate": true},
               "/sprites": {"anchor": "fill", "SpriteGraphic": {"m_spriteAsset": "Faces"}}},
      "/drawer": {"at": [0, 300], "SpriteGraphicManager": {}, "SpriteGraphic": {"m_spriteAsset": "Faces"}},
      "/left": {"at": [0, 300], "InlineSpriteText": {"AnimNum": 2}},
      "/right": {"at": [100, 300], "scale": 2, "InlineSpriteText": {}},
      "/plain": {"at": [0, -300], "size": [300, 100], "pivot": [0, 1], "Text": {},
                 "InlineSpriteManager": {"m_spriteAsset": "Faces"},
                 "/sprites": {"SpriteGraphic": {"m_spriteAsset": "Faces"}}}
    })",
         {{"UI/sheet.svg", SvgPicture(128, 128)}, {"UI/Faces.sprites", R"({"TextureSource": "sheet", "SpriteInfoList": [
            {"ID": 1, "Name": "star_1", "Rect": [0, 0, 32, 32]}, {"ID": 3, "Name": "moon", "Rect": [32, 0, 32, 32]},
            {"ID": 7, "Name": "star_2", "Rect": [64, 0, 32, 32]}, {"ID": 9, "Name": "bigstar", "Rect": [96, 0, 32, 32]}
          ]})"}});
    Run("part('own', 'InlineText').onHrefClick:AddListener(note)");
  }

  void Write(const std::string& path, const std::string& text) {
    Part<Label>(path).SetText(text);
    // A frame of no length rebuilds the meshes without moving the animations on.
    RunFrame(0);
  }
  const Mesh& MeshOf(const std::string& path) const { return Part<CanvasRenderer>(path).GetMesh(); }

  void TapCharacter(size_t index) {
    const auto& vertices = MeshOf("own").vertices;
    // Vertices 0 and 2 of a character are opposite corners, so their mean is its centre. The index
    // counts the characters of the rewritten text, tags included.
    const Vec3 middle = (vertices[4 * index].position + vertices[4 * index + 2].position) / 2.0f;
    Pointer::Play(
        Gestures::Tap(WorldToScreenPoint(Part("own").GetTransform().TransformPoint(middle), &Camera::Main())));
  }

  // Which quarter of the sheet the first sprite shows after each of several waits.
  std::string FramesOf(const std::string& path, int count, double seconds) {
    std::string frames;
    while (count-- > 0) {
      RunFrame(seconds / 2);
      // The extra millisecond carries the clock past the moment of a switch, so that rounding
      // cannot leave it just short.
      RunFrame(seconds / 2 + 0.001);
      // A u of 0.5 gives 2, the third quarter of the sheet.
      frames += std::to_string(RoundToInt(MeshOf(path).vertices[0].uv.x * 4));
    }
    return frames;
  }
};

TEST_F(RichText, ALinkTakesClicksOnEachOfItsLinesAndNowhereElse) {
  Write("own", "Go <a href=shop>to the nearest shop</a> now");
  ASSERT_GT(Part<Label>("own").Layout().lines.size(), 1u);
  // In the rewritten text the link runs from 15 to 33. Its first and last letters are tapped, and
  // one character before and one after it, which must stay silent.
  for (const size_t character : {0, 15, 33, 44}) TapCharacter(character);
  EXPECT_EQ(TakeNotes(), "shop, shop");
}

TEST_F(RichText, SpritesSitOnTheirPlaceholdersAndAlternate) {
  Write("own", "星" + kStar + "<quad name=sun size=9 width=1 /><quad name=moon size=9 width=1 />");
  const Mesh& mesh = MeshOf("own/sprites");
  // No sprite is called sun, so its tag gets no quad, and moon supplies the second one.
  EXPECT_EQ(mesh.indices, (std::vector<uint32_t>{0, 1, 2, 1, 0, 3, 4, 5, 6, 5, 4, 7}));
  // The placeholder is the second character, so its vertices start at 4.
  const Vec3 corner = MeshOf("own").vertices[4 + 3].position + Vec3(0, -18, 0);
  EXPECT_EQ(mesh.vertices[0].position, corner);
  EXPECT_EQ(mesh.vertices[1].position, corner + Vec3(36, 24, 0));
  // The moon's rectangle ends at x 64 and y 32 of 128, hence 0.5 and 0.25.
  EXPECT_EQ(mesh.vertices[5].uv, Vec2(0.5f, 0.25f));
  // The stars swap every half second. bigstar, in quarter 3, does not take part.
  EXPECT_EQ(FramesOf("own/sprites", 4, 0.5), "0202");
}

TEST_F(RichText, TagsThatAreCutOffOrFollowABadSizeGetNoSprite) {
  // Six line breaks push the second star out of the truncated label, so one quad is left.
  Write("own", kStar + "\n\n\n\n\n\n" + kStar + "<a href=x>gone</a>");
  EXPECT_EQ(MeshOf("own/sprites").vertices.size(), 4u);
  // The size with a percent sign stops the reading of tags, so the good star after it gets no
  // sprite either.
  Write("own", kStar + "<quad name=star size=50% width=1 />" + kStar);
  ExpectError("no plain number");
  EXPECT_EQ(MeshOf("own/sprites").vertices.size(), 4u);
}

TEST_F(RichText, HostileTextIsShownAsItIs) {
  for (const char* piece : {"<a href=x>", "<quad name=", "<a href=\xff>\xe5</a>", "<quad name=a size=1e9 width=. />",
                            "<quad name=star size=99999999999999999999999999999999999999999 width=0 />"}) {
    std::string text;
    while (text.size() < 50'000) text += piece;
    Write("own", text);
    // Characters are counted after the links are rewritten, because the tags in the output have
    // quads as well.
    EXPECT_EQ(MeshOf("own").vertices.size(), 4 * CountCharacters(RewriteLinks(text).output)) << piece;
  }
}

TEST_F(RichText, OneDrawerShowsAndAnimatesTheSpritesOfAllLabels) {
  Write("left", kStar);
  Write("right", kStar);
  const Mesh& mesh = MeshOf("drawer");
  ASSERT_EQ(mesh.vertices.size(), 8u);
  // The label right stands 100 beside the drawer at twice the scale, and its vertices must arrive
  // in the drawer's own space.
  EXPECT_EQ(mesh.vertices[4].position, mesh.vertices[0].position * 2.0f + Vec3(100, 0, 0));
  Part("right").SetActive(false);
  // Here quarter 3 belongs to the round too: the sprite goes through 0, 2 and 3, then rests on 0
  // before it starts again.
  EXPECT_EQ(FramesOf("drawer", 10, 0.1), "0230000002");
  EXPECT_EQ(mesh.vertices.size(), 4u);
}

TEST_F(RichText, NumberedTagsBecomeSpacesUnderTheirSprites) {
  Write("plain", "a<sprite=3/>b\nc<sprite=7 />d");
  Run("part('plain', 'InlineSpriteManager'):SaveTextfor()");
  EXPECT_EQ(Part<Label>("plain").GetText(), "a    b\nc    d");
  const Mesh& mesh = MeshOf("plain/sprites");
  ASSERT_EQ(mesh.vertices.size(), 8u);
  const TextLayout& layout = Part<Label>("plain").Layout();
  // Each tag became four spaces, so the second line starts at character 7, its spaces at 8, and
  // the d after them is 12. The sprite must reach from the one to the other.
  EXPECT_NEAR(mesh.vertices[4].position.x, layout.characters[8].pen.x, 0.01);
  EXPECT_NEAR(mesh.vertices[5].position.x, layout.characters[12].pen.x, 0.01);
  // The pivot is at the top left, so the bottom of the last line lies the whole text height below
  // zero.
  EXPECT_EQ(mesh.vertices[4].position.y, -layout.size.y);
  EXPECT_EQ(mesh.vertices[4].uv.x, 0.5f);

  // In the middle of the label, the sprite still covers its spaces.
  Part<Label>("plain").SetAlignment(Alignment::MiddleCenter);
  Write("plain", "ab<sprite=3/>");
  Run("part('plain', 'InlineSpriteManager'):SaveTextfor()");
  const TextLayout& centred = Part<Label>("plain").Layout();
  const TextLine& line = centred.lines.front();
  // The two sprites from before are kept, so the new one starts at vertex 8. For the same reason
  // the count further down is 5000 + 3.
  EXPECT_NEAR(mesh.vertices[8].position.x, centred.characters[2].pen.x, 0.01);
  EXPECT_NEAR(mesh.vertices[8].position.y, line.top - line.height, 0.01);
  EXPECT_GT(mesh.vertices[8].position.x, 100);

  // Each tag once laid the whole text out again.
  std::string many;
  for (int tag = 0; tag < 5000; ++tag) many += "<sprite=1/>";
  Write("plain", many);
  TakeLog();
  Run("part('plain', 'InlineSpriteManager'):SaveTextfor()");
  EXPECT_EQ(Part<Label>("plain").GetText(), std::string(4 * 5000, ' '));
  EXPECT_EQ(mesh.vertices.size(), 4 * 5003u);
  // Each tag's trace holds no more than the start of the text after it.
  EXPECT_LT(TakeLog().size(), 400 * 5000u);

  Write("plain", "x<sprite=one/>y");
  EXPECT_TRUE(Contains(ErrorOf("part('plain', 'InlineSpriteManager'):SaveTextfor()"), "no sprite number"));
  EXPECT_EQ(Part<Label>("plain").GetText(), "x    ");
}

TEST_F(RichText, ANumberedTagIsReadUpToItsEndWithoutTheStartsOfTags) {
  const std::tuple<std::string, std::string, float> cases[] = {
      {"<sprite=<sprite=3/>!", "    !", 0.25f},
      {"a<sprite=  <sprite=7 />", "a    ", 0.5f},
      {"<sprite=1<sprite=/>b<sprite=3/>", "    b    ", 0.25f},
  };
  const Mesh& mesh = MeshOf("plain/sprites");
  for (const auto& [text, shown, uv] : cases) {
    Write("plain", text);
    Run("part('plain', 'InlineSpriteManager'):SaveTextfor()");
    EXPECT_EQ(Part<Label>("plain").GetText(), shown) << text;
    ASSERT_FALSE(mesh.vertices.empty());
    EXPECT_EQ(mesh.vertices[mesh.vertices.size() - 4].uv.x, uv) << text;
  }
  Write("plain", "<sprite=<sprite=/>");
  EXPECT_TRUE(Contains(ErrorOf("part('plain', 'InlineSpriteManager'):SaveTextfor()"), "\"\" is no sprite number"));
}

TEST_F(RichText, NumberedTagsAreTracedOneAfterAnother) {
  const Label& label = Part<Label>("plain");
  const auto traceOf = [&](const std::string& text) {
    Write("plain", text);
    // Drops what was logged before, so that the trace holds the lines of this one call.
    TakeLog();
    Run("part('plain', 'InlineSpriteManager'):SaveTextfor()");
    return Split(TakeLog(), "\n");
  };
  const std::vector<std::string> lines = traceOf("a<sprite=3/>b\nc<sprite=7 />d");
  std::vector<std::string> kinds;
  for (const std::string& line : lines) kinds.emplace_back(BeforeFirst(line, ':'));
  // Each tag tells every line of the text before it. The first value holds the line break of the text.
  EXPECT_THAT(kinds, testing::ElementsAre("m_Text preferredWidth", "start char Index", "text pos", "value",
                                          "c<sprite=7 />d", "sprite index", "m_Text preferredWidth", "start char Index",
                                          "start char Index", "text pos", "value", "sprite index"));
  ASSERT_EQ(lines.size(), 12u);
  const auto widthOf = [&](std::string_view text) { return PreferredTextWidth(text, label.SettingsFor({})); };
  EXPECT_TRUE(Contains(lines[0], fmt::format("preferredWidth:{}  ", widthOf("a"))));
  EXPECT_TRUE(lines[1].starts_with("start char Index:0start char:a     line height:")) << lines[1];
  EXPECT_EQ(lines[3], "value:<sprite=3/>b");
  EXPECT_EQ(lines[5], "sprite index:3");
  EXPECT_TRUE(Contains(lines[6], fmt::format("preferredWidth:{}  ", widthOf("a    b"))));
  EXPECT_EQ(lines[7], lines[1]);
  // The second tag stands in the line that begins with c, after the six characters of the first
  // line and its break.
  EXPECT_TRUE(lines[8].starts_with("start char Index:7start char:c     line height:")) << lines[8];
  EXPECT_EQ(lines[10], "value:<sprite=7 />d");
  EXPECT_EQ(lines[11], "sprite index:7");

  // A long text tells only the last lines before a tag, and the start of what follows it.
  std::string tall;
  for (char line = 'a'; line < 'a' + 6; ++line) tall += std::string(1, line) + "\n";
  const std::vector<std::string> told = traceOf(tall + "<sprite=3/>" + std::string(300, 'z'));
  // The text before the tag has seven lines, the last one empty. Four are told, starting at 6, 8,
  // 10 and 12, and with the width, position, value and sprite index that makes eight.
  ASSERT_EQ(told.size(), 8u);
  EXPECT_TRUE(told[1].starts_with("start char Index:6start char:d ")) << told[1];
  EXPECT_TRUE(told[4].starts_with("start char Index:12start char: ")) << told[4];
  // The value is cut after 200 characters: the 11 of the tag and 189 of the z.
  EXPECT_EQ(told[6], "value:<sprite=3/>" + std::string(200 - 11, 'z') + "…");
}

}  // namespace
}  // namespace brenix
