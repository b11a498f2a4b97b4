#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "tokens/token_info.h"

namespace game {

struct BoardObjective;
class BoardTab;
class TokenPowerUpAnimation;
class TokenSelecionadoEffect;

// A piece on the board, of any kind. The board only decides which cell a token belongs to; the token moves there by
// itself, in the board's own space. It comes from the board's pool and is as new each time that it is handed out.
class Token : public Component {
 public:
  using List = std::vector<LifeRef<Token>>;
  static constexpr int kPictureOrder = 5;
  static constexpr int kOverlayOrder = 10;
  // For a piece that is breaking.
  static constexpr int kFrontOrder = 200;

  // The parts of the template.
  Ref<SpriteRenderer> tokenSprite, ItemSprite, LockMask, Rock, StoneLava, Key, KeyGlow, Obstacle;
  Ref<TokenPowerUpAnimation> TokenSpritePowerUpAnimation;
  Ref<ParticleSystem> AnimalItemParticle;
  Ref<Text> EditorLabel, LabelDebug;
  // Touches of life: behind a level item, on a power-up, on an imp.
  Ref<SpriteRenderer> ItemHalo;
  Ref<ParticleSystem> Fuse;
  Ref<Object> ImpEyes;

  TokenInfo Info;
  std::string tokenname;
  // A plain token's place in the level's list of colours, else -1.
  int TokenID = -1;
  // The editor's mark that the level file fixes its colour.
  bool TokenFixo = false;
  TokenBlockedReason Blocked = TokenBlockedReason::None;
  // What it leaves on its cell: an imp or a board power-up.
  TipoToken SpawnAoMorrer = TipoToken::Token;

  // Fading in, moved by a tween, dropped and not landed yet, bouncing, and fading out for good.
  bool Aparecendo = true;
  bool AnimandoTween = false;
  bool Caindo = false;
  bool Quicando = false;
  bool Morrendo = false;
  // It has joined a line in this fixed step.
  bool Combinando = false;
  // Its picture is flying to the goals panel.
  bool IsOnObjective = false;
  float Alpha = 1;
  float FadeOutMultiplier = 1;
  // Degrees.
  float Rotation = 0;
  // Frames for which it still counts as moving.
  int EmMovimento = 0;
  // Seconds that it has moved, has stood still, and must wait before it falls or lines up.
  float MovimentoTime = 0;
  float TempoParado = 0;
  float BlockedMatchTickCount = 0;
  LifeRef<Token> FazendoSwapCom, FazendoShuffleCom, TokenForCheckHint;
  // Its partners in a line: along the row, then along the column.
  List CombinandoCom;

  // Its life (token.cpp).

  static Token* Spawn(BoardTab* boardTab, bool fadeIn, TipoToken tipoToken, const Sprite* levelItemSprite = nullptr);
  void Init(BoardTab* startAt, bool fadeIn, TipoToken kind, const Sprite* levelItemSprite);
  // Its cell, or null.
  BoardTab* Anexasdoem() const { return anexasdoem_; }
  void SetAnexasdoem(BoardTab* cell);
  void Desanexa() { SetAnexasdoem(nullptr); }
  // Hits it, and tells whether that made it start dying.
  bool Mata(float fadeOutMultiplier, bool playSound, bool ignoreIfMoving, int explosionID);
  // Removes it now. With `checkCell` it first collects what lies under it and hits its neighbours.
  void Extermina(bool checkCell = false, bool geraScore = false);
  void Burn() { Morrendo = true; }
  // No kind of token lies in the focus of a power-up.
  bool NoFocoDoPoder() const { return false; }
  bool IsBlocked() const { return Blocked != TokenBlockedReason::None; }
  // It has been matched or killed, and only its last animation is left.
  bool IsLeaving() const;
  // A plain token that is free to fall, and an idle token of any other kind; null when there is none.
  static Token* RandomToken();
  static Token* RandomTokenPreso();

  // Its kind and looks (token_looks.cpp).

  // With "" it takes one of the level's colours at random.
  void TrocaTipo(std::string name);
  TabObstacle PresoPattern() const { return presoPattern_; }
  // A big rock also puts its eight pieces on the cells around.
  void SetPresoPattern(TabObstacle overlay);
  bool IsPreso() const { return presoPattern_ != TabObstacle::None; }
  void UpdateName();
  void UpdateColor();
  void ShowAndAnimateKey();
  void ConfigureKeySortingOrder();
  void ConfigureLevelItemSortingOrder();
  void AnimateEffectIfPowerUp();
  bool PodeSerMorto() const;
  bool IsLock() const { return Info.IsLock(); }
  bool AfetadoPeloShovel() const;
  bool IsObstacleOrPreso() const;

  // Selecting and swapping (token_swapping.cpp). `selection` is the board's slot for that finger.

  void OnTokenTouch(LifeRef<Token>& selection);
  void OnTokenTouchEnter(LifeRef<Token>& selection);
  void OnTokenRelease();
  bool PodeFocar(bool checagemCompleta) const;
  bool EstaDoLadinho(const Token* other) const;
  void TrocaPosicoes(Token* trocaCom, bool voltando);
  void AcabouSwap();

  // Lines (token_matching.cpp).

  bool PodeCombinar() const;
  void CheckCombinandoCom();
  int CombinandoComTotal() const { return static_cast<int>(CombinandoCom.size()); }
  void FazCombinacao();
  void KilledInMatch();
  void AnimateGeneratePowerupAndExtermina(const Token* anchor);
  // How many partners it would have on that cell.
  int CheckCombinandoComSeEstiverNessaPosicao(BoardTab* cell);
  bool CombinaCom(std::span<Token* const> tokens) const;
  // The one that moved last.
  static Token* TokenAcabouMover(std::span<Token* const> tokens);

  // Explosions and damage (token_damage.cpp).

  void ExplodePowerUp();
  bool MataFromPowerUp(int explosionID, bool checkLaterais);
  void CheckGoldTileObjectiveParticleAnexadoLaterais(bool quebraLaterais, int explosionID);
  void QuebraAnexadoLaterais(int explosionID);
  bool CheckObjectiveParticle();
  bool SpawnParticleIfCan(BoardObjective* objective);
  // Its overlay takes a hit, if it has one.
  bool CheckPreso();
  void KillMetal();
  void KillMetalTile();
  void BoxBreakEffect(Vec3 position);
  void BreakEarthEffect();
  void ScaleUpAndDownAndThenDie(float delay, BoardTab* cell);

  // Keys, locks, level items and imps (token_errands.cpp).

  void VerificaCoisasChegaramNoFinalDaTela();
  bool ChegouNoFinalDaTela() const;
  void AnimalItemChegouNoFinalDaTela();
  Routine FadeOutAndUnlockLock();
  bool CheckGrowImp();
  bool GrowImp();

  // Motion (token_motion.cpp).

  bool PodeCair() const;
  bool TemAlgumaTravaParaCair() const;
  bool PodePularLinhasEmBranco() const;
  bool NaPosicaoAnexado() const;
  void Derruba(int column, int row);
  void MovePara(int column, int row);
  void Treme(float speed);
  void TweenRotation(float value) { Rotation = value; }
  void FazShuffleCom(Token* other);
  void EndShuffle();
  void TrocaPosicaoCom(Token* other);

  void OnCreate() override;
  void OnEnable() override;
  void OnSpawned() override;
  void OnFixedUpdate() override;
  void OnUpdate() override;
  void OnDespawned() override;
  void OnDisable() override;

 private:
  static constexpr int kMetalHits = 3;
  struct Offset {
    int Columns, Rows;
  };
  // The eight cells around one, row by row.
  static constexpr Offset kAround[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

  // The board's slot for this key or lock.
  LifeRef<Token>& Slot() const;
  // The lock of a key, or the key of a lock.
  Token* Counterpart() const;
  // Where it rests on its cell, in the board's space.
  Vec3 RestPosition() const;
  // The picture of that name in the colour of this key or lock.
  const Sprite* NumberedSprite(const std::string& name) const;
  void ResetLooks();
  void ShowPicture();
  void ShowLevelItem(const Sprite* sprite);
  void ShowEditorMarks();
  void StartDying();
  void RemoveBigRock();
  void CountForGoals() const;
  bool TrySwapWith(LifeRef<Token>& selection);
  void SlideToCell(Action then);
  void ResolveLine();
  void BreakChain();
  void BreakFree(BoardObjective& goal);
  // Detaches it, and keeps other tokens out of its cell for a while.
  void LeaveCellFor(float seconds);
  void FollowPointer();
  void Bounce();
  void MoveTowardsCell();
  void Land();
  void FlyThroughWhirlwind(Token* to, Action then);
  void LeaveWhirlwind();

  LifeRef<BoardTab> anexasdoem_, lastAnexasdoem_;
  TabObstacle presoPattern_ = TabObstacle::None;
  Ref<TokenSelecionadoEffect> selectionPulse_;
  // It began a swap that may yet cost a move.
  bool leadsSwap_ = false;
  bool chainBreaking_ = false;
  bool jaChecouLaterais_ = false;
  // It goes back to the pool in the course of play, not because the board is being cleared.
  bool exterminated_ = false;
  int metalHits_ = 0;
  int framesToBounce_ = 0;
  float secondsDetached_ = 0;
};

}  // namespace game
