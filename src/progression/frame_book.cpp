/*
 * Fills and turns the pages of the book. Each opening rebuilds the quest pages from the player's
 * record, clears the counters behind the quest badge, resets the tutorial to its choice of
 * sections and shows one tab. Quest pages are turned through ShowPage and tutorial pages through
 * ShowTutorialPage, which keep the page number in range and set the buttons. Closing lets the
 * farm's tutorial go on.
 */
#include "progression/frame_book.h"

#include <algorithm>

#include "core/dialogs.h"
#include "core/main.h"
#include "platform/scene/templates.h"
#include "platform/ui/button.h"
#include "progression/book_category.h"
#include "progression/book_page.h"
#include "progression/farm_tutorial.h"

namespace game {

void frameBook::ShowBook(bool showQuests) {
  ShowQuests = showQuests;
  Dialogs::ShowDialog(Owner());
}

void frameBook::OnEnable() {
  if (FarmTutorial::instance) FarmTutorial::instance->ArrowBook->Deactivate();
  BuildQuestPages();
  PlayerData().NewQuests = 0;
  PlayerData().NewQuestsToClaim = 0;
  BackToTutorialCategory();
  for (BookCategory* tab : CategoryList) tab->Hide();
  // Comes after all tabs are hidden, so exactly one is open whatever was chosen last time.
  CategoryList[ShowQuests ? 0 : 1]->Show();
  MoveToFirstActiveQuest();
}

void frameBook::OnDisable() {
  FarmTutorial* tutorial = FarmTutorial::instance;
  // The book can close with no farm behind it, and then there is no story to continue.
  if (!tutorial || !tutorial->IsLive()) return;
  // The book's own step goes first; if it opens a line, the general check finds the farm busy and
  // waits.
  tutorial->CheckBookTutorial();
  tutorial->CheckTutorials();
}

void frameBook::BuildQuestPages() {
  Quests->DestroyChildrenNow();
  BookPages.clear();
  int number = 0;
  for (const FarmQuest& quest : PlayerData().FarmQuests.Quests) {
    // Odd numbers open a double page and even ones fill its right side: five quests make three
    // pages, the last with only its left side set.
    if (++number % 2 == 1) {
      BookPages.push_back(Instantiate("BookPage", {.Parent = Quests})->Get<BookPage>());
      BookPages.back()->SetLeftPage(number, quest);
    } else {
      BookPages.back()->SetRightPage(number, quest);
    }
  }
  NoQuests->SetActive(BookPages.empty());
}

void frameBook::MoveToFirstActiveQuest() {
  // With no open quest the search ends at the number of pages, which ShowPage brings back to the
  // last one.
  ShowPage(static_cast<int>(std::ranges::find_if(BookPages, &BookPage::HasOpenQuest) - BookPages.begin()));
}

void frameBook::ShowPage(int index) {
  const int last = static_cast<int>(BookPages.size()) - 1;
  // With no pages last is -1, and the outer max still gives 0, with both buttons off. std::clamp
  // would be undefined there, its upper bound being below the lower.
  ActivePageIndex = std::max(0, std::min(index, last));
  for (int page = 0; page <= last; ++page) BookPages[page]->Owner()->SetActive(page == ActivePageIndex);
  btPrior->Interactable = ActivePageIndex > 0;
  btNext->Interactable = ActivePageIndex < last;
}

void frameBook::ShowTutorialPage(BookSection& section, int page) {
  if (page < 0) return BackToTutorialCategory();
  const int last = static_cast<int>(section.Pages.size()) - 1;
  section.ActivePage = std::min(page, last);
  TutorialCategory->SetActive(false);
  section.Root->SetActive(true);
  for (int index = 0; index <= last; ++index) section.Pages[index]->SetActive(index == section.ActivePage);
  // Only the next button is ever switched off, since going back from the first page leads to the
  // choice of sections.
  section.btNext->Interactable = section.ActivePage < last;
}

void frameBook::BackToTutorialCategory() {
  TutorialCategory->SetActive(true);
  for (BookSection* section : {&TutorialFarm, &TutorialGamePlay}) {
    section->Root->SetActive(false);
    section->ActivePage = 0;
  }
}

}  // namespace game
