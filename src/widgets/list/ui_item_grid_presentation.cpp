// How a grid brings its items on: centred, or one by one.
#include <algorithm>

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "widgets/list/ui_item_grid.h"

namespace brenix {
namespace {

constexpr float kUnrevealedScale = 0.1f;
constexpr float kRevealSeconds = 0.1f;

void Conceal(SceneObject& object) { object.GetOrAddComponent<CanvasGroup>().SetAlpha(0); }

// Destroys the group instead of raising its alpha; the next Conceal gets or adds one again.
void Reveal(const SceneObject& object) {
  if (auto* group = object.GetComponent<CanvasGroup>()) group->DestroyNow();
}

}  // namespace

// Without a GridLayoutGroup on the grid nothing starts, and onFinished is not called.
void UIItemGrid::AlignItemsToCenter(Vec3 center, ActionDelegate onFinished) {
  auto* layout = Owner().GetComponent<GridLayoutGroup>();
  if (!layout) return;
  layout->SetEnabled(true);
  StartRoutine(AlignAfterLayout(center, std::move(onFinished)));
}

// The layout group has until the end of the frame to place the items, and is then switched off so
// that it does not arrange them again after the move.
Routine UIItemGrid::AlignAfterLayout(Vec3 center, ActionDelegate onFinished) {
  Conceal(Owner());
  co_await EndOfFrame();
  if (auto* layout = Owner().GetComponent<GridLayoutGroup>()) layout->SetEnabled(false);
  co_await EndOfFrame();
  // With the grid at x 10, its items' centre at 14 and a goal of 20, the grid goes to 16 and takes
  // the items along.
  GetTransform().SetPosition(GetTransform().Position() + center - GetItemsCenter());
  co_await EndOfFrame();
  Reveal(Owner());
  onFinished();
}

// Takes the slots to lie row by row. With a parent 500 wide and slots 120 wide, 4 columns fit, so
// 10 slots make 3 rows: x is the mean of slots 0 to 3's middle pair, 1 and 2, and y is that of
// slot 4, which starts the middle row. Capping the columns at the slot count keeps these indexes
// in range.
Vec3 UIItemGrid::GetItemsCenter() const {
  const std::vector<ItemSlot*> slots = GetAllItems();
  if (slots.empty()) return Vec3(0);
  const int count = static_cast<int>(slots.size());
  const Transform* parent = GetTransform().Parent();
  const float fitting = parent ? parent->GetLayoutRect().Size().x / slots.front()->GetLayoutRect().Size().x : 1;
  const int columns = std::clamp(RoundToInt(std::trunc(fitting)), 1, count);
  const int rows = (count + columns - 1) / columns;

  // Of `cells` slots that lie `stride` apart: the middle one, or the mean of the two middle ones.
  const auto middle = [&](int cells, int stride) {
    const Vec3 before = slots[(cells - 1) / 2 * stride]->GetTransform().Position();
    return (before + slots[cells / 2 * stride]->GetTransform().Position()) / 2.0f;
  };
  return {middle(columns, 1).x, middle(rows, columns).y, slots.front()->GetTransform().Position().z};
}

void UIItemGrid::ShowItemsOneByOne(const ItemShownDelegate& onItemShown) {
  for (const ItemSlot* slot : GetAllItems()) {
    Conceal(slot->Owner());
    slot->GetTransform().SetLocalScale(Vec3(kUnrevealedScale));
  }
  currentShownItemIndex_ = 0;
  ResumeShowItemSequence(onItemShown);
}

// Looks the slots up again at each step, so the index counts in those active now. Past the last
// slot it returns without a call. A null callback runs through all that remain without a pause.
void UIItemGrid::ResumeShowItemSequence(const ItemShownDelegate& onItemShown) {
  const std::vector<ItemSlot*> slots = GetAllItems();
  if (currentShownItemIndex_ >= std::ssize(slots)) return;
  const Handle slot = slots[currentShownItemIndex_];
  Tweens::Scale(slot->GetTransform(), Vec3(1), kRevealSeconds)
      ->SetEase(Ease::Linear)
      ->OnStart([slot] { Reveal(slot->Owner()); })
      ->OnComplete(WhileAlive(this, [this, slot, onItemShown] {
        // Moves on before the callback runs, so that a callback which resumes at once starts the
        // next slot and not this one again.
        ++currentShownItemIndex_;
        onItemShown ? onItemShown(slot.Get()) : ResumeShowItemSequence(nullptr);
      }));
}

}  // namespace brenix
