#pragma once

namespace game {

class GameManager;

// A headless run simulates frames faster than real time. Work handed to other threads, the read of
// the save file while the host starts and the replace of the file that confirms a purchase, would
// then land a number of frames later that depends on the machine and on how busy its disk is, and
// everything after it would shift. Called after each simulated frame, this waits for the work whose
// result the next frame reads, so that it lands on the same frame on every run, as work of a frame
// or two does on a device. `host` may be null (no host yet).
void WaitForOffThreadWork(GameManager* host);

}  // namespace game
