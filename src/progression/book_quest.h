#pragma once

#include "core/prelude.h"

namespace game {

struct FarmQuestItem;

// One task's row on a page of the book.
class BookQuest : public Component {
 public:
  Ref<Image> Completed;
  Ref<Text> labelQuest;
  // What the task is about.
  Ref<Image> Picture;
  Ref<Object> Progress;
  Ref<Image> FillBar;
  Ref<Text> labelProgress;

  void SetFarmQuest(const FarmQuestItem& task);
};

}  // namespace game
