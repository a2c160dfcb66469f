/*
 * Shows a title on a black overlay and fades it by the clock. Begin builds the objects, and Draw
 * moves the time on and sets the title's alpha. The objects outlast the fade: they go at the next
 * Begin or in the destructor.
 */
#include "engine/render/splash_screen.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace brenix {
namespace {

constexpr double kSeconds = 1;
constexpr double kFadeSeconds = 0.3;
constexpr int kFontSize = 72;

template <class T>
T& AddFilling(SceneObject& parent, const char* name) {
  SceneObject& object = SceneObject::Create(name, &parent.GetTransform());
  T& graphic = object.AddComponent<T>();
  // Anchors at the parent's opposite corners, with no size added, make the graphic follow the
  // parent's size.
  LayoutRect& rect = object.GetLayoutRect();
  rect.SetAnchorMin(Vec2(0));
  rect.SetAnchorMax(Vec2(1));
  rect.SetSizeDelta(Vec2(0));
  return graphic;
}

}  // namespace

SplashScreen::~SplashScreen() { Remove(); }

void SplashScreen::Begin() {
  Remove();
  seconds_ = 0;
  root_ = &SceneObject::Create("SplashScreen");
  root_->AddComponent<Canvas>().SetRenderMode(RenderMode::Overlay);
  root_->AddComponent<CanvasScaler>();
  AddFilling<Image>(*root_, "background").SetColor({0, 0, 0, 1});

  title_ = &AddFilling<Text>(*root_, "title");
  title_->SetText("Brenix");
  title_->SetFontSize(kFontSize);
  title_->SetAlignment(Alignment::MiddleCenter);
  title_->SetColor({1, 1, 1, 0});
}

void SplashScreen::Draw() {
  if (IsFinished()) return;
  seconds_ += GetClock().UnscaledDeltaTime();
  // The nearer end of the show sets the alpha: 0.5 at 0.15 s, 1 from 0.3 s to 0.7 s, and 0.5 again
  // at 0.85 s.
  title_->SetAlpha(static_cast<float>(std::clamp(std::min(seconds_, kSeconds - seconds_) / kFadeSeconds, 0.0, 1.0)));
}

// Also true before Begin, so Draw may use title_ once it has asked.
bool SplashScreen::IsFinished() const { return !title_ || seconds_ >= kSeconds; }

void SplashScreen::Remove() {
  if (root_) root_->DestroyNow();
}

}  // namespace brenix
