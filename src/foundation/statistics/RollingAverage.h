#pragma once

#include <memory>

namespace Tarvo {

/// The mean of every sample so far; there is no window and no decay.
class RollingAverage {
public:
    virtual ~RollingAverage() = default;

    virtual void AddSample(double sample);
    virtual double GetAverage() const { return Average; }
    int NumSamples() const { return m_numSamples; }
    void Reset();

protected:
    double Average = 0;

private:
    int m_numSamples = 0;
};

/// One layer of an average over a very long run. When it is full it hands its mean to its parent as one sample, and
/// starts again.
class NestedRollingAverage : public RollingAverage {
public:
    NestedRollingAverage(int maxSamples, std::unique_ptr<NestedRollingAverage> parent)
        : MaxSamples(maxSamples), m_parent(std::move(parent)) {}

    /// Gives the lowest layer of a new chain, or nothing for no layers.
    static std::unique_ptr<NestedRollingAverage> CreateRollingAverage(int numSampleLayers, int samplesPerLayer);

    void AddSample(double sample) override;
    /// The weighted mean of this layer and those above it. Meant for positive samples: other layers only add weight.
    double GetAverage() const override;
    const NestedRollingAverage* Parent() const { return m_parent.get(); }

    const int MaxSamples;

private:
    std::unique_ptr<NestedRollingAverage> m_parent;
};

}  // namespace Tarvo
