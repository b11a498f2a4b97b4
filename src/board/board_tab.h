#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/prelude.h"

namespace game {

class Board;
class Token;
enum class TipoToken;

// One cell of the board. It holds at most one token and whatever lies on the ground; a hidden one draws the frame.
// Cells and tokens are both children of the board's object, so their local positions compare.
class BoardTab : public Component {
 public:
  // A fall block at this value keeps the cell empty for good.
  static constexpr float kNeverFalls = -1;
  // The sorting order of the tile, above which its layers follow.
  static constexpr int kTileOrder = -20;

  // The tile, or a piece of the frame. All else on the cell, and its token, follow this renderer's opacity.
  Ref<SpriteRenderer> TabSprite;
  std::array<Ref<SpriteRenderer>, 4> BorderSprites;
  // The gold tile, the grass, the mud, the water, and the planks over a locked area.
  Ref<SpriteRenderer> SpriteTokenGold, SpriteTokenGoldCover, SpriteBlockWater, WaterSprite, LockedCover;
  Ref<SpriteRenderer> spriteFocused;
  // In the editor it marks a hidden cell of the field, where a cell can be painted, under any piece of frame.
  Ref<SpriteRenderer> PlaceMark;
  // Each has its particles below it.
  Ref<SpriteRenderer> PortalINSprite, PortalOUTSprite, WaterWellWater;
  Ref<Text> labelEmptyEditor, labelNoSpawnEditor, EditorLabel, PortalInLabel, PortalOUTLabel;
  // The two tiles of the checker pattern, and the one that is this cell's.
  const Sprite* TabSprite1 = nullptr;
  const Sprite* TabSprite2 = nullptr;
  const Sprite* CurrentTileSprite = nullptr;

  Ref<game::Board> Board;
  LifeRef<game::Token> Token;
  // Row 0 is the top.
  int Coluna = 0, Linha = 0;
  // It refills its column; it may never do so; the first fill leaves it empty.
  bool Spawn = false, NoSpawn = false, Emptyatstart = false;
  int GoldTile = 0;
  // BlockWater is mud.
  bool Grass = false, BlockWater = false, Water = false;
  // The number, 1 to 4, of the lock that hides it; 0 for none.
  int Locked = 0;
  // An entry feeds the first exit of its number; -1 for none.
  int PortalIN = -1, PortalOUT = -1;
  LifeRef<BoardTab> PortalDestino, PortalOrigem;
  // While above 0, a token is on its way here and no other may fall in.
  float FallBlockedTickCount = 0;
  float SpawnLevelitemTickCount = 0;
  int LastExplosionID = 0;

  // Places it on the board, hidden and empty.
  void Init(game::Board* board, int column, int row);
  bool Visible() const { return visible_; }
  // A cell of the outer ring stays hidden.
  void SetVisible(bool visible);
  bool CanBeEdited() const;
  // Hidden, or behind a closed lock. The cell of a lock itself is open, except to a token that would jump over it.
  bool IsInvisibleOrLocked(bool checkforjump = false) const;

  // Null outside the grid.
  BoardTab* Neighbour(int columns, int rows) const;
  BoardTab* Left() const { return Neighbour(-1, 0); }
  BoardTab* Right() const { return Neighbour(1, 0); }
  BoardTab* Up() const { return Neighbour(0, -1); }
  BoardTab* Down() const { return Neighbour(0, 1); }
  BoardTab* UpLeft() const { return Neighbour(-1, -1); }
  BoardTab* UpRight() const { return Neighbour(1, -1); }
  BoardTab* DownLeft() const { return Neighbour(-1, 1); }
  BoardTab* DownRight() const { return Neighbour(1, 1); }
  Vec3 PositionCameraInterface() const;

  // What it holds.

  bool TemAlgo() const { return Token != nullptr; }
  bool TemToken() const;
  bool IsBlocked() const { return !visible_; }
  // NoToken when it is empty.
  TipoToken Kind() const;
  // Lets its token look for line partners.
  void CheckCombinadosCom();
  // How many would stand in line with this cell's token if it changed places with `token`.
  int CheckCombinadosComSeEstiverComOutroToken(game::Token* token);
  // Its token has the colour of `token`, each being seen as its hint partner if it has one.
  bool CheckTokenHint(const game::Token* token) const;

  // Its look.

  // Shows the layers that lie on it.
  void Configure();
  void UpdateColors(bool force);
  // Frame pieces by the names of their sprites.
  const std::string& Border1() const { return border1_; }
  const std::string& Border2() const { return border2_; }
  void SetBorder1(std::string_view name);
  void SetBorder2(std::string_view name);
  // Corners 1 to 4 are the lower right, upper right, upper left and lower left.
  bool Quina(int corner) const { return corners_[corner - 1]; }
  void SetQuina(int corner);
  void AddBorder(std::string_view name);
  void ClearBorders();
  void PrepareForFadeIn();
  void FadeIn(float delay, float time);
  void FadeOut(float delay);
  void GlowGoldTile();
  void RotacionaDireita();

  // Water.

  void ShowWater();
  // Water that has fully come in wets the neighbours that it can reach.
  void CheckWaterNeighbors();
  // It is wet, and a neighbour is going to be.
  bool WaterCanSpread() const;
  void FillWellWithWater();

  // Falling and refill.

  bool PodeCairAqui() const;
  bool TemTokenNaoPodeCair() const;
  bool TemObjectoPodePular() const;
  // Nothing can reach it from above, so a token may slide in from the side.
  bool PodeReceberEscorrendoLaterais() const;
  // It is an exit that its portal is going to feed.
  bool TemPortalMasEstaTravado() const;
  // Replaces its token, and makes the cell visible.
  game::Token* SpawnToken(bool fadeIn, TipoToken kind, const Sprite* levelItemSprite = nullptr);
  bool SpawnAnimalItemOrBucketOfWater();

  // Hits.

  // Tells whether an obstacle took the hit. An explosion whose id is above 0 damages it only once.
  bool QuebraSeTiverAlgo(int explosionID);
  // Collects one layer: the grass, or else the mud, or else the gold tile.
  void KillSpecialTokenIfPossible();
  void KillGrass();
  void KillBlockWater();
  void KillGoldTile();
  // Opens the area of the lock that stands here.
  void UnlockLock();
  // Breaks the centre of a big rock once its eight pieces are gone.
  void FreeBigRockCentre();
  void ScaleUpDownAndKillToken(float delay);

  void OnSpawned() override;
  void OnDespawned() override;
  void OnFixedUpdate() override;
  void OnUpdate() override;

 private:
  void ShowTile();
  Routine AnimateFadeIn(float delay, float time);
  Routine AnimateGlow();
  bool TakesWater() const { return visible_ && !BlockWater && !Water; }
  void UpdateEditorMarks();
  void ReadEditorKeys();
  void UpdatePortal();
  void SendThroughPortal();
  void Refill();
  void HitBigRockPiece();
  void HitRock();
  void HitEarth();
  void ShowEffect(std::string_view templateName) const;

  // The layers of the tile that Configure shows or hides, which nothing else does but a new spawn. What it last made
  // of them is kept, so that the layers need only be reached for when that changes: a board has a hundred tiles, in
  // every step.
  static constexpr std::size_t kLayers = 9;
  std::optional<std::array<bool, kLayers>> layersShown_;
  bool visible_ = false;
  std::string border1_, border2_;
  std::array<bool, 4> corners_{};
  Color oldColor_ = kBlack;
  // How far the water, the well's water and the planks are shown, from 0 to 1.
  float waterShown_ = 0, wellShown_ = 0, coverShown_ = 0;
  // The part of a big rock that is in its last throes here.
  LifeRef<game::Token> crumbling_;
};

}  // namespace game
