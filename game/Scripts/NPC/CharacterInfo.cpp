/*
 * Fills, empties, shows and hides a customer model's hands, and picks its clothes at random.
 */
#include "game/Scripts/NPC/CharacterInfo.h"

#include "engine/core/Random.h"
#include "engine/graphics/ModelRenderer.h"

namespace kelvaro {

void CharacterInfo::AddHandItem(const Template& item, int hand) {
  Node* root = HandRoot(hand);
  if (!root) return;
  root->DestroyChildren();
  Instantiate(item, *root);
}

void CharacterInfo::RandomMaterial() {
  // The renderer must be on this very node and have a slot 1. Without materials the clothes stay
  // as they are.
  if (!Materials.empty()) GetNode().Get<ModelRenderer>()->Materials[ClothesSlot] = Random::Pick(Materials);
}

void CharacterInfo::OnCreate() {
  // Both hands start hidden, so an item added later is seen only after ShowHand.
  HideHand(0);
  HideHand(1);
}

Node* CharacterInfo::HandRoot(int hand) const {
  if (hand == 0) return HandRoot_L;
  return hand == 1 ? HandRoot_R.Get() : nullptr;
}

void CharacterInfo::SetHandShown(int hand, bool shown) {
  if (Node* root = HandRoot(hand)) root->SetActive(shown);
}

}  // namespace kelvaro
