/*
 * Writes the message into the text, if one is set, before the view opens.
 */
#include "frame/ui/InGameLoadingView.hpp"

#include "engine/ui/Text.hpp"

namespace dunmere::frame::ui {

void InGameLoadingView::Show(const std::string& message) {
    if (auto* text = loadingText.Get()) text->SetText(message);
    BaseView::Show();
}

}  // namespace dunmere::frame::ui
