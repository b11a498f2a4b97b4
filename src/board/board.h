#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "board/board_info.h"
#include "board/board_objectives.h"
#include "board/board_statistics.h"
#include "board/valid_moviment.h"
#include "platform/scene/pool.h"

namespace game {

class BoardEditor;
class BoardTab;
class LevelUI;
class Token;
enum class TipoToken;

enum class BoardStatus { bsEditing, bsShowing, bsPlaying, bsCompletedWaitFinish, bsCompleted, bsNotCompleted };

// The match-3 board. It decides which token belongs on which cell, and the tokens then move there by themselves. It is
// also the state that cells, tokens, the level screen and the help share. Its object is scaled to fit the screen, so
// distances and speeds hold in its own space, not in the world.
class Board : public Component {
 public:
  inline static Ref<Board> board;
  static constexpr float WaterSourceSpriteY = 960;
  static constexpr int MovementosToGrowImp = 2;
  static constexpr int kKeys = 4;

  Board();

  Ref<Camera> BoardCamera, InterfaceCamera, CameraBackground;
  // Empty in the editor.
  Ref<LevelUI> LevelInterface;
  // The pool "BoardItems". What it hands out becomes a child of the board unless told otherwise.
  Ref<Pool> Items;
  Ref<SpriteRenderer> WaterSourceSprite, CurrentBackground;
  bool EditorMode = false;
  // The level editor whose board this is; empty in a level.
  Ref<BoardEditor> Editor;
  bool SpawnActive = true;
  // Opacity that a new token gains in a second.
  float AparecendoSpeed = 8;

  // The records of BoardSaveLoad::Instance().
  BoardInfo* const Info;
  BoardConfiguration* const Configuration;
  BoardObjectives* const Objectives;
  game::BoardAnimalsItems* const BoardAnimalsItems;
  BoardStatistics Statistics;
  BoardStatus Status = BoardStatus::bsShowing;

  // Column after column, each from the top; empty between levels.
  std::vector<Ref<BoardTab>> Tabs;
  // Tokens join and leave these by themselves.
  std::vector<Ref<Token>> TokenList, ImpList, AnimalsItemsList;
  int TotalTokensLivres = 0;
  // By the key's number less one.
  std::array<LifeRef<Token>, kKeys> Keys, Locks;
  std::array<bool, kKeys> KeyLocked{};
  // The water's source, and the well.
  LifeRef<BoardTab> BoardTabWater, BoardTabWaterWell;
  // What the last search for a hint found, best first.
  std::vector<ValidMoviment> ValidMovimentList;

  // The cell under the editor's pointer.
  LifeRef<BoardTab> TabFocused;
  // The selections of the mouse or first finger, and of the second finger.
  LifeRef<Token> TokenTouch1, TokenTouch2;
  LifeRef<Token> TokenMouseOver, TokenEmFoco;
  // This press made the selection, so its release must not undo it.
  bool JustSelectedToken = false;
  // The next hint is the one that the help talks about.
  bool ShowingHelpSwapMode = false;
  bool FazendoShuffle = false;

  int MovementsToGrowImp = MovementosToGrowImp;
  // Tokens that must still be made before the first level item.
  int SpawnLevelItemMinSpawn = 4;
  // Board power-ups set off less than a second apart.
  int ChainedPowerUps = 0;
  // Seconds towards the next hint, the check for a board without moves, the next glow and the next step of the water.
  float HintTickCount = 0, CheckNoMoreMoves = 0, GlowGoldTileTickCount = 0, CheckWaterTickCount = 0;
  // Seconds since the last of each; ParadoTickCount is how long all has been still. A negative one buys time.
  float LastMovementTickCount = 0, LastSpawnTickCount = 0, LastPowerUpTickCount = 0, BonusMultiplierTickCount = 0;
  float ParadoTickCount = 0;
  // Spaces the level items out. It gains one fixed step in each tick.
  float LastLevelItemTickCount = 0;

  // Building.

  // Replaces the grid by one of hidden, empty cells.
  void MakeGrid();
  // The same, with no goals and no level items.
  void NewBoard();
  // Cancels all that is pending on it: shuffles, final explosions, effects and the selection.
  void EndSequences();
  // The same, and returns its cells and tokens to the pool.
  void Clear();
  // A number without a picture gets the first one.
  void LoadBackground();
  void UnloadBackground();
  void ResetKeyLocks() { KeyLocked.fill(true); }
  // Makes a loaded board ready for play.
  void StartBoard();
  void CreateSpawn();
  void FillWithTokens();
  void CalculateTotals();
  void CreateBorders();
  bool EmptyTab(int column, int row) const;
  bool TemEstaBorda(std::string_view id, int column, int row) const;

  // The life of a level.

  void PrepareForFadeIn();
  void FadeIn(Action onComplete);
  void StartGame();
  void FadeOut();
  // A swap has made a line.
  void FezMovimentoValido();
  void JustCompletedEvents();
  Routine ExplodePowerUpsFinais();
  Routine GenerateBonusPowerUpFromRemainingMovesLevelCompleted();
  void LevelCompleted();
  // Wins the level now.
  void Skip();

  bool isPlaying() const { return Status == BoardStatus::bsPlaying || Status == BoardStatus::bsCompletedWaitFinish; }
  bool HasMovementsAvailable() const;
  bool HasTimeLeft() const;
  bool IsReplayingLevel() const;

  // Looking things up. Outside the grid there is no cell and no token.

  BoardTab* BoardTabinColunaLinha(int column, int row) const;
  // Null for a hidden or locked cell too.
  Token* BoardTokenInColunaLinha(int column, int row) const;
  bool CheckTipoTokenInColunaLinha(int column, int row, TipoToken kind) const;
  BoardTab* TabAtScreen(Vec2 screenPoint) const;
  Token* RandomToken() const;
  Vec3 InterfaceToBoardPos(Vec3 point) const;
  Vec3 BoardToInterfacePos(Vec3 point) const;

  // Gravity and cascades.

  // Drops tokens until none can fall, and then slides them until none can slide.
  void VerificaQuedas();
  // Resolves every line that stands on the board.
  void VerificaCombinadosCom();
  bool TemObjetoPodeCair(int column, int row) const;
  bool TemObjetoPodeEscorrerLaterais(int column, int row) const { return TemObjetoPodeCair(column, row); }
  // Hands the token, if there is one, to that cell.
  void DerrubaObjeto(Token* token, int column, int row);

  // Hints and shuffles.

  // Tells whether there is a swap, or failing that a board power-up, and points at it.
  bool ShowHint(bool onlyCheck);
  bool TemAlgoLivraParaMover(const Token* token) const;
  // No token and no power-up is busy.
  bool EstaTudoRealmenteParado() const;
  // Nor is anything on its way that could still count for a goal: a fall, a blast, a key or the water.
  bool HasComeToRest() const;
  void SomeHintArrows();
  // Sends a whirlwind from a point in the world, which mixes the plain tokens but for a share of them.
  void FazShuffle(float shareLeftOut, Vec3 start);
  // Gives new colours to tokens that stand three in a line.
  void ShuffleUntilNoMoreMatchs();

  // Water, big rocks, imps and gold.

  void CheckWater();
  bool IsWaterSpreading() const;
  void UpdateBigRockBorders();
  void CresceImp();
  // Lets an imp grow onto that cell's token, if it can.
  bool BoardTokenInColunaLinhaGrowImp(int column, int row);
  void GlowGoldenTile();

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  Routine CheckQuedasCombinacoes();
  bool DropTokens();
  bool SlideTokens();
  void UpdateTimers();
  void UpdatePlay();
  void UpdateClocks();
  void FinishWhenCalm();
  Routine AnimateFadeIn(float seconds, Action onComplete);
  Routine RepeatCompletedEvents();

  void CheckFingers();
  void CheckFingersPC();
  void CheckTouch(int finger, LifeRef<Token>& slot);
  Token* TokenAtScreen(Vec2 screenPoint) const;
  void FocusTabUnderPointer();

  void FindValidMoviments();
  bool PointAtPowerUp();
  // False when the check is due but has to wait for the board.
  bool CheckHintAndMoves();
  Routine AnnounceNoValidMoves();
  void HideNoValidMoves();
  Routine AnimateShuffle(std::vector<LifeRef<Token>> tokens, Vec3 start);
  void FindSourceAndWell();

  Vec2 lastMousePosition_{0};
};

}  // namespace game
