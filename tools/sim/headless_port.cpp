#include "sim/headless_port.h"

#include <iostream>

namespace varnholt::sim {

int HeadlessPort::ShowDialog(const DialogRequest& request) {
    // A file that cannot be read is the one thing the person running the simulator must hear of.
    if (request.kind == Dialog::Error) std::cerr << "varnholt-sim: " << request.text << '\n';
    return 1;
}

}  // namespace varnholt::sim
