/*
 * Opens the pressed tab and closes the others listed by the frameBook above it, so a tab must lie
 * below one.
 */
#include "progression/book_category.h"

#include "progression/frame_book.h"

namespace game {

void BookCategory::Show() {
  Mark->SetActive(true);
  Page->SetActive(true);
  OnShow();
}

void BookCategory::Hide() {
  Mark->SetActive(false);
  Page->SetActive(false);
}

void BookCategory::OnPointerDown(PointerEvent&) {
  PlaySound("sfx-click");
  for (BookCategory* tab : Owner()->GetInParents<frameBook>()->CategoryList) {
    // Skips itself, so an open tab's page is not switched off and on again.
    if (tab != this) tab->Hide();
  }
  Show();
}

}  // namespace game
