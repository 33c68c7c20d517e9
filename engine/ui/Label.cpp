/*
 * Answers two questions about a label's text: how large it wants to be at a given width, and how
 * it is set in a given rectangle. Each question has its own one-entry memo, so measuring does not
 * push out the layout that is shown. The check for spilling text arranges each canvas first,
 * because rectangle sizes are only as fresh as the last arrange.
 */
#include "engine/ui/Label.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace kelvaro {

Vec2 Label::WantedSize(float width) const {
  return Recall(_measured, {width, Unbounded}).Size;
}

const TextLayout& Label::LaidOut(Vec2 room) const {
  return Recall(_shown, room);
}

// The reference points into the memo, so a later call with another text or other options
// overwrites what it refers to.
const TextLayout& Label::Recall(Memo& memo, Vec2 room) const {
  // Rounded, because a moving rectangle's size jitters in its last digits.
  const TextOptions options{glm::round(room), FontSize, ShrinkTo, Has(FontStyle::Bold), Wrap, RichText};
  // Tint, alignment and outline are not part of the options, so changing them keeps the layout.
  if (memo.Text != Text || memo.Options != options) memo = {Text, options, LayOutText(Text, options)};
  return memo.Layout;
}

std::vector<Handle<Label>> Label::Overflowing() {
  std::vector<Handle<Label>> found;
  for (const auto& canvases : {Canvas::OnScreen(), Canvas::InTheWorld()}) {
    for (const Canvas* canvas : canvases) {
      canvas->Arrange();
      for (Label* label : canvas->GetNode().FindAll<Label>()) {
        const RectTransform* rect = label->GetNode().Get<RectTransform>();
        // A label under a nested canvas belongs to that one and is skipped here.
        if (label->GetNode().FindInParents<Canvas>() != canvas) continue;
        if (!label->LaidOut(rect ? rect->Size() : canvas->Size()).Fits) found.emplace_back(label);
      }
    }
  }
  return found;
}

}  // namespace kelvaro
