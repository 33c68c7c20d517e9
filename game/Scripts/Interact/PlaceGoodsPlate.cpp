/*
 * Loads the plate from the machine under the ray and hands the full meal to a pickup counter. The
 * active state of the three food nodes records what the plate carries, and Follow stores the
 * fixture that the next press acts on. A refused press posts a warning and leaves the plate as it
 * was.
 */
#include "game/Scripts/Interact/PlaceGoodsPlate.h"

#include "game/Scripts/UI/Main/Message/MessageUI.h"

namespace kelvaro {
namespace {

void Refuse(const std::string& reason) {
  MessageUI::AddMessage(Tolvo::MessageType::Warning, reason, {}, true);
}

void PutOnPlate(Node& food) {
  food.SetActive(true);
  AudioManager::Instance->PlayOneShot("PlaceItem");
}

void DrawDrink(Beverage& dispenser, Node& drink) {
  // A drink already on the plate ends the press before the dispenser is asked for another.
  if (drink.ActiveSelf()) return;
  if (!dispenser.TakeBeverage()) return Refuse("饮料机缺少物料！");
  PutOnPlate(drink);
}

void TakePortion(Cooker& cooker, Node& food, const char* stillCooking, const char* empty) {
  if (food.ActiveSelf()) return;
  // IsEmpty is asked only after a failed take, to choose between the two warnings.
  if (!cooker.TakeFood()) return Refuse(cooker.IsEmpty() ? empty : stillCooking);
  PutOnPlate(food);
}

}  // namespace

void PlaceGoodsPlate::OnHand_1() {
  const InteractPlayer& hands = *_InteractPlayer;
  if (_Beverage) DrawDrink(*_Beverage, *hands._FoodPlate_Food1);
  if (_Chips) TakePortion(*_Chips, *hands._FoodPlate_Food2, "薯条还没有炸好哦！", "薯条机缺少物料！");
  if (_Hamburger) TakePortion(*_Hamburger, *hands._FoodPlate_Food3, "汉堡还没有煎好哦！", "汉堡机缺少物料！");
  if (_PickupCounter) Deliver(*_PickupCounter);
}

void PlaceGoodsPlate::Deliver(PickupCounter& counter) {
  if (!_InteractPlayer->_FoodPlate_Food1->ActiveSelf()) return Refuse("缺少饮料！");
  if (!_InteractPlayer->_FoodPlate_Food2->ActiveSelf()) return Refuse("缺少薯条！");
  if (!_InteractPlayer->_FoodPlate_Food3->ActiveSelf()) return Refuse("缺少汉堡！");
  // Tray 0 is preferred and tray 1 is the fallback, so the next check refuses only when both hold
  // a meal.
  const int tray = counter.HasMeal(0) ? 1 : 0;
  if (counter.HasMeal(tray)) return Refuse("没有位置放置快餐！");
  counter.AddItem(tray);
  AudioManager::Instance->PlayOneShot("PlaceItem");
  OnRemoveHand();
}

void PlaceGoodsPlate::OnRemoveHand() {
  // InteractPlayer::Update treats an active plate as full hands, so the player could look at
  // nothing new if it stayed shown.
  _InteractPlayer->CloseFoodPlate();
  HandTool::OnRemoveHand();
}

void PlaceGoodsPlate::Follow(const Aim& aim) {
  // A fixture the ray has left gets null here, which turns its outline off; an empty aim does so
  // for all four.
  MoveOutline(_Beverage, Aimed<Beverage>(aim));
  MoveOutline(_Chips, Aimed<Chips>(aim));
  MoveOutline(_Hamburger, Aimed<Hamburger>(aim));
  MoveOutline(_PickupCounter, Aimed<PickupCounter>(aim));
}

}  // namespace kelvaro
