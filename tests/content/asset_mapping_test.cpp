/*
 * Tests the way from an asset's name to its bundle: the rule that names bundles, then the mapping
 * text that uses it.
 */
#include "content/bundles/asset_mapping.h"

#include <gtest/gtest.h>

namespace brenix {
namespace {

TEST(AssetMapping, NamesABundleAfterItsFolderUnlessThatIsBuiltFileByFile) {
  // The text has blanks around a line, odd letter case, a lone carriage return as line end and
  // empty lines. The rule reaches files directly in the folder: Single/Hero01.png gets its own
  // bundle, Single/Below/Hero01.png that of its folder.
  const BundleNameRule rule(" sources/PRODUCT/Icons/Single \rSources/Other\n\r\n");
  const std::pair<const char*, const char*> cases[] = {
      {"Sources/Product/Icons/Hero/Hero01.png", "sources/product/icons/hero"},
      {"Sources/Product/Icons/Single/Hero01.png", "sources/product/icons/single/hero01.png"},
      {"Sources/Product/Icons/Single/Below/Hero01.png", "sources/product/icons/single/below"},
      {"Sources/Other/a.txt", "sources/other/a.txt"},
      {"Sources/Product/Lua", "sources/product/lua"},
      {"Loose.png", "loose.png"},
  };
  for (const auto& [path, bundle] : cases) EXPECT_EQ(rule.FormatResDir(path), bundle);
}

TEST(AssetMapping, TakesTheFirstLineForANameAndSkipsLinesWithoutAComma) {
  const AssetMapping mapping("Hero,A/Hero.png,extra\r\n\r\nbroken\r\nHERO,B/hero.png\r\nx,C/x.png\ny,D/y.png\r\n",
                             BundleNameRule());
  EXPECT_EQ(mapping.Find("hero")->assetPath, "A/Hero.png");
  EXPECT_EQ(mapping.Find("HERO")->bundleName, "a");
  EXPECT_EQ(mapping.Find("broken"), nullptr);
  // A lone line feed ends no line here, so the path runs on to the next comma and y never becomes
  // a name.
  EXPECT_EQ(mapping.Find("x")->assetPath, "C/x.png\ny");
  EXPECT_EQ(mapping.Find("y"), nullptr);
}

}  // namespace
}  // namespace brenix
