#pragma once

namespace quillon {

// Whether the numbering of the embedded pictures has a picture under this number. Numbers the
// picture tables hold without a picture (for example 212) are not numbered.
bool IsNumberedPicture(int number);

} // namespace quillon
