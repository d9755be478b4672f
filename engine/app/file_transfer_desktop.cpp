/*
 * Transfers are refused on the desktop: offers return false and callbacks are dropped uncalled.
 */
#include "engine/app/file_transfer.h"

namespace engine {

bool CanTransferFiles() {
    return false;
}

bool OfferDownload(const std::string&, FileKind, const std::string&) {
    return false;
}

void PickFile(PickedFile) {}

}  // namespace engine
