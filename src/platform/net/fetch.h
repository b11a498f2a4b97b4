#pragma once

#include <utility>

#include "platform/host/application.h"
#include "platform/net/http.h"
#include "platform/scene/routine.h"

namespace platform {

// Sends a request and lasts until the response, which must outlive the routine, has been filled in:
//
//   HttpResponse list;
//   co_await Fetch(request, &list);
inline Routine Fetch(HttpRequest request, HttpResponse* response) {
  const std::shared_ptr<HttpResponse> pending = CurrentHost().Network().Send(std::move(request));
  co_await Until([&pending] { return pending->Done; });
  *response = std::move(*pending);
}

}  // namespace platform
