#pragma once
// Filter: a state-variable filter (low, band and high pass from one structure) that stays
// stable while its cutoff sweeps every sample, which the whooshes and brass need.

namespace mm::synth {

class Filter {
public:
    enum class Mode { LowPass, BandPass, HighPass };

    Filter(Mode mode, float resonance = 0.7f) : _Mode(mode), _Damping(1.0f / resonance) {}

    float Process(float input, float cutoffHz);

private:
    Mode _Mode;
    float _Damping;
    float _Ic1 = 0;
    float _Ic2 = 0;
};

}  // namespace mm::synth
