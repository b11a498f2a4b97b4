#pragma once

#include <vector>

#include "core/prelude.h"

namespace game {

class BookCategory;
class BookPage;

// The pages of one section of the book's tutorial, with the buttons that turn them.
struct BookSection {
  Ref<Object> Root;
  std::vector<Ref<Object>> Pages;
  Ref<Button> btNext;
  int ActivePage = 0;
};

// The book, with its tabs of quests, tutorial pages and orders. It also opens with no quests, and without a farm.
class frameBook : public Component {
 public:
  // Holds the double pages.
  Ref<Object> Quests;
  // Shown while there are none.
  Ref<Object> NoQuests;
  Ref<Button> btPrior;
  Ref<Button> btNext;
  std::vector<Ref<BookPage>> BookPages;
  int ActivePageIndex = 0;
  // The choice between the two sections.
  Ref<Object> TutorialCategory;
  BookSection TutorialFarm;
  BookSection TutorialGamePlay;
  // The quests first, the tutorial second.
  std::vector<Ref<BookCategory>> CategoryList;
  bool ShowQuests = true;

  // Opens it on the quests, or else on the tutorial.
  void ShowBook(bool showQuests = true);

  void PriorPage() { ShowPage(ActivePageIndex - 1); }
  void NextPage() { ShowPage(ActivePageIndex + 1); }
  void MoveToFirstActiveQuest();

  // The page before a section's first is the choice of sections.
  void ShowTutorialPage(BookSection& section, int page);
  void NextTutorialPage() { ShowTutorialPage(TutorialFarm, TutorialFarm.ActivePage + 1); }
  void PriorTutorialPage() { ShowTutorialPage(TutorialFarm, TutorialFarm.ActivePage - 1); }
  void NextTutorialGamePlayPage() { ShowTutorialPage(TutorialGamePlay, TutorialGamePlay.ActivePage + 1); }
  void PriorTutorialGamePlayPage() { ShowTutorialPage(TutorialGamePlay, TutorialGamePlay.ActivePage - 1); }
  void BackToTutorialCategory();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void BuildQuestPages();
  void ShowPage(int index);
};

}  // namespace game
