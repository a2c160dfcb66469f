/*
 * Packs small asset trees into bundles, opens them and checks what they yield, from damaged
 * archives to whole scenes. The top folder of a packed path becomes a bundle with a lower-case
 * name, which PathOf locates. Asynchronous loads return a Pending, which Result awaits and turns
 * into a plain value, while LoadNow gives the asset directly. Assets under builtin are reached
 * through BuiltIn instead.
 */
#include <gmock/gmock.h>

#include "engine/assets/built_in.h"
#include "engine/assets/bundle.h"
#include "engine/assets/bundle_manifest.h"
#include "engine/assets/template.h"
#include "engine/assets/zip.h"
#include "engine/platform/files.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "tests/support/content_test.h"

namespace brenix {
namespace {

// The parameters are pointers to locals of Result, so those must stay in place until Await has
// finished the routine.
template <class T>
Routine Store(Pending<T>* pending, T* result) {
  *result = co_await *pending;
}

class Bundles : public ContentTest {
 protected:
  template <class T>
  T Result(Pending<T> pending) {
    T result;
    Await(Store(&pending, &result));
    return result;
  }

  static std::string PathOf(const std::string& name) { return PackageFolder() + "/sources/product/" + name; }
  std::shared_ptr<Bundle> Open(const std::string& name) { return Result(Bundle::Open(PathOf(name))); }
};

TEST_F(Bundles, ATruncatedOrForeignFileIsNoBundle) {
  Pack({{"Texts/a.txt", "a"}});
  const std::string whole = ReadFile(PathOf("texts")).value();
  // Asset names ignore case: A finds a.txt.
  EXPECT_EQ(Result(Bundle::OpenBytes(whole))->LoadNow<TextAsset>("A")->Text(), "a");
  EXPECT_EQ(Open("missing"), nullptr);
  // The last two inputs are well-formed archives: one has no index.json, the other an index whose
  // name is a number. Bad input gives null, not an exception.
  for (const std::string& bytes : {std::string(), std::string("<html>"), whole.substr(0, whole.size() - 1),
                                   WriteZip({{"a", "b"}}), WriteZip({{"index.json", R"({"format": 1, "name": 5})"}})}) {
    EXPECT_EQ(Result(Bundle::OpenBytes(bytes)), nullptr);
  }
}

TEST_F(Bundles, AssetsReferToThoseOfOtherBundles) {
  Pack({{"UI/Box.prefab",
         R"({"Image": {"sprite": "gem", "material": "shiny"}, "/b": {"RawImage": {"texture": "sky"}}})"},
        {"Art/sheet.svg", SvgPicture(64, 32, "data-border='1 2 3 4'")},
        {"Art/icons.atlas", R"({"texture": "sheet", "sprites": [{"name": "gem", "rect": [32, 0, 32, 16]}]})"},
        {"Art/panel.svg", SvgPicture()},
        {"Art/panel.svg.json", R"({"border": [3, 3, 3, 3]})"},
        {"Looks/shiny.material", R"({"shader": "glow", "_Amount": 2, "_Tint": "#ff0000", "_Mask": "sky"})"},
        {"Looks/glow.shader", "@name Sample/Glow\nvec4 Shade() { return tint; }"},
        {"Textures/sky.svg", SvgPicture()}});
  const auto manifest = Result(Bundle::Open(PackageFolder() + "/Android"))->LoadNow<BundleManifest>("BundleManifest");
  // textures is listed before looks although Box names its material first: shiny uses sky as its
  // _Mask, so looks itself needs textures, and a dependency comes ahead of its user.
  EXPECT_THAT(manifest->AllDependencies("sources/product/ui"),
              testing::ElementsAre("sources/product/art", "sources/product/textures", "sources/product/looks"));

  const auto art = Open("art"), looks = Open("looks"), textures = Open("textures"), ui = Open("ui");
  SceneObject& box = dynamic_cast<Template&>(*Result(ui->LoadOne("Box")).at(0)).Instantiate();
  const Image& image = *box.GetComponent<Image>();
  EXPECT_EQ(image.GetSprite(), art->LoadNow<Sprite>("gem"));
  EXPECT_EQ(image.GetSprite()->GetTexture(), art->LoadNow<Texture2D>("sheet"));
  EXPECT_EQ(image.GetSprite()->GetRect().Size(), Vec2(32, 16));
  EXPECT_EQ(art->LoadNow<Sprite>("sheet")->border, Vec4(1, 2, 3, 4));
  EXPECT_EQ(art->LoadNow<Sprite>("panel")->border, Vec4(3));
  // An SVG under Textures gives a texture but no sprite, whereas sheet under Art can be loaded as
  // both.
  EXPECT_EQ(textures->LoadNow<Sprite>("sky"), nullptr);
  EXPECT_EQ(image.GetMaterial()->GetShader(), Shader::Find("Sample/Glow"));
  EXPECT_EQ(image.GetMaterial()->GetFloat("_Amount"), 2);
  EXPECT_EQ(image.GetMaterial()->GetVector("_Tint"), Vec4(1, 0, 0, 1));
  EXPECT_EQ(image.GetMaterial()->GetTexture("_Mask"), box.GetComponentInChildren<RawImage>()->GetTexture());
}

TEST_F(Bundles, UnloadingDestroysAssetsOnlyWhenAskedAndTheSweepSparesWhatIsHeld) {
  Pack({{"Art/a.svg", SvgPicture()}, {"Art/b.svg", SvgPicture()}, {"UI/Box.prefab", R"({"Image": {"sprite": "a"}})"}});
  auto art = Open("art");
  const auto ui = Open("ui");
  const auto box = ui->LoadNow<Template>("Box");
  const std::weak_ptr<Sprite> used = art->LoadNow<Sprite>("a"), unused = art->LoadNow<Sprite>("b");
  // The weak pointers keep nothing alive, so the sweep drops b. box still refers to a, which
  // therefore stays the same object.
  Bundle::SweepUnusedAssets();
  EXPECT_TRUE(unused.expired());
  EXPECT_EQ(art->LoadNow<Sprite>("a"), used.lock());
  EXPECT_NE(art->LoadNow<Sprite>("b"), nullptr);

  ui->Unload(/*withAssets=*/false);
  // A load that is pending when its bundle is unloaded ends with an empty list. box still holds
  // the old sprite, so lock() succeeds although the sprite has been destroyed.
  auto late = art->LoadAll();
  art->Unload(/*withAssets=*/true);
  EXPECT_TRUE(Result(std::move(late)).empty());
  EXPECT_FALSE(used.lock()->IsAlive());

  art = Open("art");
  // The template outlived both bundles, and its new instance takes a from the reopened one.
  EXPECT_EQ(box->Instantiate().GetComponent<Image>()->GetSprite(), art->LoadNow<Sprite>("a"));
}

TEST_F(Bundles, ATemplatePlacesObjectsByAnchorsAndCanStartFromAnother) {
  Pack({{"builtin/Prefabs/Row.prefab", R"({"size": [50, 20], "/icon": {"size": 10, "tag": "x"}, "/extra": {}})"},
        {"builtin/Prefabs/Page.prefab", R"({
          "size": [200, 100],  // From (-100, -50) to (100, 50).
          "/z": {"margin": [1, 2, 3, 4]},
          "/corner": {"anchor": "top-right", "at": [-5, -6], "size": [20, 10]},
          "/bar": {"anchor": "fill-bottom", "size": [0, 30], "margin": 10},
          "/row": {"use": "Row", "anchor": "left", "/icon": {"active": false}, "/extra": null}
        })"}});
  Transform& page = BuiltIn::Instantiate("Prefabs/Page").GetTransform();
  // Edges are left, bottom, right, top, and margins use the same order: z is -100 + 1, -50 + 2,
  // 100 - 3, 50 - 4. corner puts its own top right at (100 - 5, 50 - 6). bar starts at -50 + 10 =
  // -40 and keeps its height of 30. row takes its size of 50 by 20 from Row.
  const std::pair<const char*, Vec4> cases[] = {{"z", {-99, -48, 97, 46}},
                                                {"corner", {75, 34, 95, 44}},
                                                {"bar", {-90, -40, 90, -10}},
                                                {"row", {-100, -10, -50, 10}}};
  for (int index = 0; const auto& [name, edges] : cases) {
    const auto corners = page.GetChild(index).GetLayoutRect().WorldCorners();
    EXPECT_EQ(page.GetChild(index++).Name(), name);
    EXPECT_EQ(Vec4(Vec2(corners[0]), Vec2(corners[2])), edges) << name;
  }
  // Overrides merge with the used template: icon keeps its tag and becomes inactive, while null
  // removes extra.
  EXPECT_EQ(page.Find("row/icon")->Owner().tag, "x");
  EXPECT_FALSE(page.Find("row/icon")->Owner().ActiveSelf());
  EXPECT_EQ(page.Find("row/extra"), nullptr);
}

TEST_F(Bundles, LoadingASceneReplacesTheRoots) {
  Pack({{"builtin/Scenes/Game.scene", R"({"/Launcher": {}, "/Canvas": {"/logo": {}}})"}});
  // A Handle turns false once its object is destroyed, so it can be tested after the scene change,
  // when a reference would dangle.
  const Handle old(SceneObject::Create("old"));
  EXPECT_THROW(BuiltIn::LoadScene("Missing"), Error);
  Run("Engine.Scene.Load('Game')");
  RunFrame();
  EXPECT_FALSE(old);
  EXPECT_EQ(SceneObject::Find("logo")->GetTransform().Path(), "Canvas/logo");
}

}  // namespace
}  // namespace brenix
