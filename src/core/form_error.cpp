/*
 * Fills a modal with two text terms and holds the caller's action until the component is disabled,
 * so that it runs however the dialog goes away.
 */
#include "core/form_error.h"

#include <utility>

#include "core/dialogs.h"
#include "platform/text/text.h"

namespace game {

void formError::Show(std::string_view titleTerm, std::string_view textTerm, Action onClose) {
  onClose_ = std::move(onClose);
  title->SetTerm(titleTerm);
  message->SetTerm(textTerm);
  Dialogs::ShowDialog(Owner()->Get<Dialog>());
}

void formError::CloseError() { Dialogs::CloseDialog(Owner()); }

void formError::OnDisable() { std::exchange(onClose_, {})(); }

}  // namespace game
