/*
 * Passes the id stored by SetItemId to InfoHandler on a click; EnableButton changes only whether
 * the button reacts, while Show and Hide switch the whole object.
 */
#include "board/ui/InfoButton.hpp"

#include "board/ui/InfoHandler.hpp"
#include "engine/GameObject.hpp"

namespace dunmere::board::ui {

void InfoButton::EnableButton(bool on) {
    if (auto* button = _infoButton.Get()) button->interactable = on;
}

void InfoButton::Show() { gameObject().SetActive(true); }

void InfoButton::Hide() { gameObject().SetActive(false); }

void InfoButton::OnInfoButtonClick() {
    if (auto* handler = InfoHandler::Instance()) handler->ShowInfo(_itemId);
}

}  // namespace dunmere::board::ui
