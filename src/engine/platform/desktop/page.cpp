#include "engine/platform/page.h"

// The desktop has no page around it.
namespace brinewick::page {

void Attach(Engine&) {}
Insets SafeArea() { return {}; }
void FollowTextField() {}

}  // namespace brinewick::page
