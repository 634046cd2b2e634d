#pragma once
// The banner advert's mode as screens set it: 1 while a pop-up that has room for the banner is
// open, 0 when it closes. The advert room installs the receiver; until then nothing shows.
#include <functional>

namespace gs {

class BannerMode {
  public:
    static inline std::function<void(int mode)> receiver;

    static void Set(int mode) {
        if (receiver) receiver(mode);
    }
};

}  // namespace gs
