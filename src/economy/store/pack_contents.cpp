/*
 * Fills the cells of a pack's layout from the product's catalogue entry, once, when the component
 * is created. Each amount passes through one routine that writes the label and shows or hides its
 * cell, so text and visibility come from the same number.
 */
#include "economy/store/pack_contents.h"

#include "data/language/game_language.h"
#include "economy/store/catalogue.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {

ROOST_COMPONENT(PackContents);

void PackContents::Bind(Binder& bind) { bind.Field("productID", _productID); }

void PackContents::OnCreate() {
  const Goods& goods = Catalogue::Get(_productID).goods;
  FillCount("coins", goods.coins);
  FillCount("hints", goods.hints);
  FillCount("branches", goods.branches);
  FillCount("undos", goods.undos);
  FillCount("tickets", goods.tickets);
  FillCount("shards", goods.shards);
  Fill("infiniteMinutes", goods.infiniteMinutes,
       GameLanguage::Get("txt_pack_minutes", goods.infiniteMinutes));
  Fill("refillsLives", goods.refillsLives, GameLanguage::Get("txt_full"));
}

void PackContents::Fill(std::string_view name, int amount, std::string text) {
  Node* label = GetNode().Find(name);
  // A layout may leave out the label of any of the goods.
  if (!label) return;
  // An amount of 0 hides the whole cell.
  label->Parent()->SetActive(amount > 0);
  label->Get<Label>()->SetText(std::move(text));
}

void PackContents::FillCount(std::string_view name, int amount) {
  Fill(name, amount, Format("X{0}", amount));
}

}  // namespace roost
