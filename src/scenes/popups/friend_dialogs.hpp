#pragma once

namespace slots {

struct App;

void registerFriendDialogs(App& app);

}  // namespace slots
