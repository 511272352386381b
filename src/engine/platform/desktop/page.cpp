#include "engine/platform/page.h"

// The desktop has no page around it.
namespace brinewick::page {

void Attach(Engine&) {}
Insets SafeArea() { return {}; }
void FollowTextField() {}
void ShowFrameDrawn(bool) {}
bool IsLoading() { return false; }
bool HasDecodedPicture(const std::filesystem::path&) { return false; }
bool UploadDecodedPicture(const std::filesystem::path&, int, int, int) { return false; }

}  // namespace brinewick::page
