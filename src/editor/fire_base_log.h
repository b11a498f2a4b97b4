#pragma once

#include "core/prelude.h"

namespace game {

class Board;

// Logs won levels for play-testing.
class FireBaseLog {
 public:
  static const FireBaseLog& Instance();

  // The routine posts the board's result, if a database is set, and then adds it to "log.csv" in the save folder. It
  // needs the board no longer than this call lasts.
  Routine Log(const Board& board) const;
};

}  // namespace game
