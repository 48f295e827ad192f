// What a calculator panel may ask of the window it lives in: the start-screen
// switch, the way back to the start screen and the region map.
#pragma once

namespace kladomer {

class PanelHost {
public:
    // Hides the start screen (and the brickwork panel's lot lines).
    virtual void Vybor() = 0;
    // The "X" of every panel: back to the start screen.
    virtual void BitBtn2Click() = 0;
    // "Карта": the region map in place of the foundation panel.
    virtual void BitBtn12Click() = 0;

protected:
    ~PanelHost() = default;
};

}  // namespace kladomer
