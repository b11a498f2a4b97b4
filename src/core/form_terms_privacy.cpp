/*
 * Keeps acceptance as a number in the preferences, where anything but 0 counts as accepted. Close
 * sets it first, then saves, and only then dismisses the dialog.
 */
#include "core/form_terms_privacy.h"

#include "core/dialogs.h"
#include "core/main.h"
#include "platform/storage/preferences.h"

namespace game {
namespace {

constexpr char kAcceptedKey[] = "TermsPrivacyAccepted";

}  // namespace

bool formTermsPrivacy::Accepted() { return Prefs().GetInt(kAcceptedKey) != 0; }

void formTermsPrivacy::Terms() { Main::main->OpenWebSite(kTermsPage); }

void formTermsPrivacy::Privacy() { Main::main->OpenWebSite(kPrivacyPage); }

void formTermsPrivacy::Close() {
  Prefs().SetInt(kAcceptedKey, 1);
  Main::main->Save();
  Dialogs::CloseDialog(Owner());
}

void formTermsPrivacy::OnDisable() { LogInfo("Privacy Ready"); }

}  // namespace game
