/*
 * Checks how text with markup is parsed, broken into lines, aligned and turned into a mesh.
 * Parsing keeps one entry for each character of the source, tags included, so indices in the
 * layout and the mesh count source characters rather than visible ones. The TextLayouts fixture
 * holds one set of settings that its helpers share, and LineStarts leaves its width behind in
 * them.
 */
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>

#include "engine/text/text_mesh.h"
#include "tests/support/engine_test.h"

namespace brenix {
namespace {

using testing::ElementsAre;

// Markup is left out, and a placeholder is "#".
std::string Shown(std::string_view text) {
  std::string shown;
  for (const StyledCharacter& character : ParseRichText(text, {.size = 20})) {
    if (character.role == CharacterRole::Placeholder) shown += '#';
    if (character.role == CharacterRole::Text) shown += character.code < 0x80 ? static_cast<char>(character.code) : '?';
  }
  return shown;
}

TEST(Markup, HidesWellFormedTagsAndShowsAllElseAsText) {
  // In the last text \xFF is one broken sequence and \xE4\xB8, a character cut short, another, so
  // two "?" are shown.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"a<color=blue>b</color>c", "abc"},
      {"<b><size=150%><color=\"#f008\">x</color></size></b>", "x"},
      {"a<quad name=star 1 size=24 width=1.5 />b", "a#b"},
      {"1 < 2 <i>and</i> 3 > 2", "1 < 2 and 3 > 2"},
      {"<color=blue>open", "<color=blue>open"},
      {"closed</color>", "closed</color>"},
      {"<color=nope>x</color>", "<color=nope>x</color>"},
      {"<b><i>x</b></i>", "<i>x</i>"},
      {"<size=-1>x</size><></><quad size=x />", "<size=-1>x</size><></><quad size=x />"},
      {"a\xFF\xE4\xB8<b>b</b>", "a??b"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(Shown(text), shown) << text;
}

TEST(Markup, PairsAClosingTagWithTheNearestOpeningOfItsNameAndDropsThoseBetween) {
  // A closing tag without an opening of its name drops nothing: in the tenth text the second
  // closing i is shown, and both openings of b still wait, of which the closing b takes the
  // nearer.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"<b><b>x</b>", "<b>x"},
      {"<b>x</b></b>", "x</b>"},
      {"<i><b>x</i></b>", "<b>x</b>"},
      {"<b><i>x</b><i>y</i>", "<i>xy"},
      {"<i><b><i>x</i></b></i>", "x"},
      {"<color=red><size=20>x</color></size>", "<size=20>x</size>"},
      {"<size=10><b>a</size><b>b</b>", "<b>ab"},
      {"</b><b>x", "</b><b>x"},
      {"<b=1>x</b><color=red>y</color=red>", "<b=1>x</b><color=red>y</color=red>"},
      {"<b><b><i></i></i></b>", "<b></i>"},
      {"<b><b><b></i></i></i>", "<b><b><b></i></i></i>"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(Shown(text), shown) << text;
  // The 16 entries match the 16 characters of the source. Hidden tags carry a style too: a closing
  // tag still has that of the text it ends.
  std::vector<bool> bold;
  for (const StyledCharacter& character : ParseRichText("<b><i>x</b>y</i>", {})) bold.push_back(character.style.bold);
  // The unpaired "<i>" is bold text, and "y" follows the closing of the bold.
  EXPECT_EQ(bold, std::vector<bool>({0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0}));
}

TEST(Markup, CountsCodePointsAndBrokenSequences) {
  EXPECT_EQ(CountCharacters("a中\xFF😀"), 4u);
  // The offset is in bytes: 1 for the letter and 3 for the Chinese character. An index past the
  // end gives the length, 5.
  EXPECT_EQ(OffsetOfCharacter("a中b", 2), 4u);
  EXPECT_EQ(OffsetOfCharacter("a中b", 9), 5u);
}

class TextLayouts : public EngineTest {
 protected:
  std::vector<size_t> LineStarts(std::string_view text, float width) {
    settings.area.width = width;
    std::vector<size_t> starts;
    for (const TextLine& line : LayOutText(text, settings).lines) starts.push_back(line.firstCharacter);
    return starts;
  }

  float Width(std::string_view text) const { return PreferredTextWidth(text, settings); }

  Mesh MeshOf(std::string_view text, const TextPaint& paint = {}) const {
    Mesh mesh;
    BuildTextMesh(LayOutText(text, settings), *settings.font, paint, mesh);
    return mesh;
  }

  TextSettings settings{.font = Font::Default(), .fontSize = 20, .area = {0, 0, 400, 100}};
};

TEST_F(TextLayouts, BreaksAtWordsBetweenChineseCharactersAndAtLineFeeds) {
  EXPECT_THAT(LineStarts("one two three", Width("one two three")), ElementsAre(0));
  EXPECT_THAT(LineStarts("one two three", Width("one two")), ElementsAre(0, 8));
  // A tag inside a word is no place to break, so the whole word moves down.
  EXPECT_THAT(LineStarts("one t<b>wo</b>", Width("one tw")), ElementsAre(0, 4));
  EXPECT_THAT(LineStarts("英雄出征", 45), ElementsAre(0, 2));
  // Two characters of 20 fit into 45. The full stop would begin the second line, so the character
  // before it goes down with it and the first line keeps one.
  EXPECT_THAT(LineStarts("英雄。出征", 45), ElementsAre(0, 1, 3)) << "a full stop never starts a line";
  EXPECT_THAT(LineStarts("a\n\nb\n", 400), ElementsAre(0, 2, 3, 5));
  EXPECT_THAT(LineStarts("abc", 0), ElementsAre(0, 1, 2)) << "a word wider than the line is cut";
  EXPECT_THAT(LineStarts("a\n<b>bc</b>", 0), ElementsAre(0, 2, 6)) << "a tag gets no line to itself";
  EXPECT_THAT(LineStarts("", 0), ElementsAre(0));
}

TEST_F(TextLayouts, MeasuresSpacesPlaceholdersAndLines) {
  EXPECT_FLOAT_EQ(Width("    "), 4 * Width(" "));
  EXPECT_FLOAT_EQ(Width("A<color=red>V</color>"), Width("AV"));
  EXPECT_FLOAT_EQ(Width("<quad name=a size=24 width=2 />"), 48);
  const float oneLine = LayOutText("a", settings).size.y;
  EXPECT_GT(LayOutText("<quad name=a size=60 width=1 />", settings).size.y, 60);
  settings.lineSpacing = 2;
  // The spacing applies to one of the two lines: 2 + 1 = 3.
  EXPECT_FLOAT_EQ(LayOutText("a\nb", settings).size.y, 3 * oneLine);
}

TEST_F(TextLayouts, AlignsWithinTheArea) {
  settings.alignment = Alignment::LowerRight;
  const TextLine line = LayOutText("英雄", settings).lines[0];
  // The two characters are 40 wide, and 400 - 40 = 360. Heights count from the bottom, so the top
  // of the last line equals its height.
  EXPECT_NEAR(line.left, 360, 0.01);
  EXPECT_NEAR(line.top, line.height, 0.01);

  settings.alignment = Alignment::UpperLeft;
  settings.alignByGeometry = true;
  EXPECT_NEAR(MeshOf("x").vertices[0].position.y, 100, 1.5);
}

TEST_F(TextLayouts, GivesEveryCharacterFourVerticesInCornerOrder) {
  const std::string_view text = "fi 中<color=blue>S</color><quad name=a size=24 width=2 />\xFF";
  const Mesh mesh = MeshOf(text, {.color = {1, 0, 0, 0.5f}});
  ASSERT_EQ(mesh.vertices.size(), 4 * CountCharacters(text));
  const auto corner = [&](int character, int index) { return mesh.vertices[4 * character + index]; };
  // Corners run from the upper left to the upper right, lower right and lower left, so 1 minus 3
  // is the full width and height.
  const auto size = [&](int character) { return Vec2(corner(character, 1).position - corner(character, 3).position); };

  EXPECT_GT(size(1).y, 10) << "no ligature swallows the i";
  EXPECT_EQ(size(4), Vec2(0));
  // Index 16 is the S, after 4 characters and a tag of 12. The tag sets the hue, while the paint's
  // alpha of 0.5 remains as 128.
  EXPECT_EQ(corner(16, 0).color, (Color32{0, 0, 255, 128}));
  EXPECT_EQ(corner(16, 0).position.y, corner(16, 1).position.y);
  EXPECT_EQ(corner(16, 0).position.x, corner(16, 3).position.x);
  // The placeholder is drawn by the first character of its tag.
  EXPECT_NEAR(size(25).x, 48, 0.01);
  EXPECT_NEAR(size(25).y, 24, 0.01);
  EXPECT_EQ(settings.font->Atlas().GetTexture()->Pixels().At(0, 0).a, 0);
}

TEST_F(TextLayouts, TruncatesLinesThatDoNotFit) {
  settings.truncate = true;
  settings.area.height = LayOutText("a\nb", settings).size.y;
  EXPECT_EQ(LayOutText("a\nb\nc", settings).shownCharacters, 4u);
  const Mesh mesh = MeshOf("a\nb\nc");
  // The hidden c, index 4, keeps its four vertices from 16 on, but with opposite corners in one
  // place its quad has no area.
  EXPECT_EQ(mesh.vertices[16].position, mesh.vertices[18].position);
}

TEST_F(TextLayouts, RefusesWhatIsNoFont) { EXPECT_THROW(Font("not a font"), std::exception); }

}  // namespace
}  // namespace brenix
