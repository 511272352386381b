#pragma once

namespace brinewick {

/// How often this thread has called `operator new`. Linking this counter replaces that operator.
long AllocationCount();

}  // namespace brinewick
