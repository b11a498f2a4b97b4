/*
 * Converts a cell to a record that can be stored, and back. The constructor copies the cell's
 * settings and describes its token by kind, picture name and overlay. Load resets the cell through
 * Init, puts the settings back, then spawns the token and lays the overlay on it. Fields ties each
 * value to its stored name.
 */
#include "board/board_tab_save.h"

#include "board/board.h"
#include "board/board_tab.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/json_record.h"
#include "tokens/token.h"

namespace game {
namespace {

std::string NameOn(const SpriteRenderer* renderer) { return renderer->Sprite ? renderer->Sprite->Name : ""; }

void RestoreColour(const BoardTabSave& entry, Token* token) {
  // Only a fixed token gets its saved name back. The flag is set after the change of type.
  token->TrocaTipo(entry.TokenFixo ? entry.Token : "");
  token->TokenFixo = entry.TokenFixo;
}

void RestoreEarth(const BoardTabSave& entry, BoardTab& cell) {
  // A nugget may be stored as plain earth, recognisable only by its picture name, and is turned
  // back into its own kind here.
  const bool nugget = entry.TipoToken == TipoToken::Earth && entry.Token == BoardTabSave::kNuggetEarth;
  Token* token = cell.SpawnToken(false, nugget ? TipoToken::EarthGoldNugget : entry.TipoToken);
  // Brings back the crack stage. If no sprite has that name, the picture from the spawn stays.
  if (const Sprite* stage = FindSprite(entry.Token)) token->tokenSprite->Sprite = stage;
}

void RestoreToken(const BoardTabSave& entry, BoardTab& cell) {
  const TipoToken kind = entry.TipoToken;
  // The pieces of a big rock are rebuilt by its centre.
  if (kind == TipoToken::NoToken || IsBigRockPiece(kind)) return;
  if (IsEarth(kind)) return RestoreEarth(entry, cell);
  Token* token = cell.SpawnToken(false, kind, kind == TipoToken::AnimalItem ? SpriteNamed(entry.Token) : nullptr);
  if (kind == TipoToken::Token) RestoreColour(entry, token);
}

void RestoreOverlay(const BoardTabSave& entry, BoardTab& cell) {
  // An overlay needs a token to sit on, so a cell that has none gets a plain one first.
  if (!cell.Token) RestoreColour(entry, cell.SpawnToken(false, TipoToken::Token));
  cell.Token->TokenFixo = entry.TokenFixo;
  cell.Token->SetPresoPattern(entry.PresoPattern);
  if (const Sprite* stage = FindSprite(entry.Obstacle)) cell.Token->Obstacle->Sprite = stage;
}

}  // namespace

BoardTabSave::BoardTabSave(const BoardTab& cell)
    : Coluna(cell.Coluna),
      EmptyAtStart(cell.Emptyatstart),
      Linha(cell.Linha),
      NoSpawn(cell.NoSpawn),
      TokenSpecial(cell.GoldTile),
      Locked(cell.Locked),
      Grass(cell.Grass),
      BlockWater(cell.BlockWater),
      PortalIN(cell.PortalIN),
      PortalOUT(cell.PortalOUT) {
  const game::Token* token = cell.Token;
  // An empty cell keeps the record's default values for all that concerns a token.
  if (!token) return;
  TipoToken = cell.Kind();
  // An animal item is known by its item picture; for other kinds the token's own picture also
  // tells the damage stage.
  Token = NameOn(TipoToken == game::TipoToken::AnimalItem ? token->ItemSprite : token->tokenSprite);
  // All four keys, and all four locks, are stored under one name.
  if (IsKey(TipoToken) || IsLock(TipoToken)) Token = token->tokenname;
  PresoPattern = token->PresoPattern();
  if (PresoPattern == TabObstacle::Chain || PresoPattern == TabObstacle::Ice) Obstacle = NameOn(token->Obstacle);
  TokenFixo = token->TokenFixo;
}

void BoardTabSave::Load(BoardTab& cell) const {
  // Must come first: it resets the gold tile, the spawn flags and the visibility, and would wipe
  // them if called after the lines below.
  cell.Init(cell.Board, Coluna, Linha);
  cell.NoSpawn = NoSpawn;
  cell.Emptyatstart = EmptyAtStart;
  cell.Locked = Locked;
  cell.PortalIN = PortalIN;
  cell.PortalOUT = PortalOUT;
  // Any positive stored value becomes a single layer, so 3 loads as 1.
  cell.GoldTile = TokenSpecial > 0 ? 1 : 0;
  cell.Grass = Grass;
  cell.BlockWater = BlockWater;
  cell.SetVisible(true);
  RestoreToken(*this, cell);
  // Follows RestoreToken, because spawning a token replaces the one in the cell and the overlay
  // would go with it.
  if (PresoPattern != TabObstacle::None) RestoreOverlay(*this, cell);
  cell.Configure();
}

void BoardTabSave::Fields(Archive& a) {
  // The quoted names are the stored format, and some differ from the cell's fields: the gold tile
  // is kept as TokenSpecial. Changing one breaks the match with levels already saved.
  a("Coluna", Coluna);
  a("EmptyAtStart", EmptyAtStart);
  a("Linha", Linha);
  a("NoSpawn", NoSpawn);
  a("PresoPattern", PresoPattern);
  a("TipoToken", TipoToken);
  a("Token", Token);
  a("Obstacle", Obstacle);
  a("TokenSpecial", TokenSpecial);
  a("TokenSpecial2", TokenSpecial2);
  a("Locked", Locked);
  a("Grass", Grass);
  a("BlockWater", BlockWater);
  a("TokenFixo", TokenFixo);
  a("PortalIN", PortalIN);
  a("PortalOUT", PortalOUT);
}

}  // namespace game
