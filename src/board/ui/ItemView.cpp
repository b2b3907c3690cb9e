/*
 * Switches the widget's game object on and off; SetView ends with ShowView.
 */
#include "board/ui/ItemView.hpp"

#include "engine/GameObject.hpp"

namespace dunmere::board::ui {

void ItemView::ShowView() { gameObject().SetActive(true); }
void ItemView::HideView() { gameObject().SetActive(false); }

}  // namespace dunmere::board::ui
