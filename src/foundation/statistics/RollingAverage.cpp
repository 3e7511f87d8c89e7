#include "foundation/statistics/RollingAverage.h"

#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Tarvo {

void RollingAverage::AddSample(double sample) {
    Average = (Average * m_numSamples + sample) / (m_numSamples + 1);
    ++m_numSamples;
}

void RollingAverage::Reset() {
    m_numSamples = 0;
    Average = 0;
}

std::unique_ptr<NestedRollingAverage> NestedRollingAverage::CreateRollingAverage(int numSampleLayers,
                                                                                 int samplesPerLayer) {
    if (numSampleLayers < 0) throw engine::RangeError("An average cannot have a negative number of layers");
    std::unique_ptr<NestedRollingAverage> lowest;
    for (int layer = 0; layer < numSampleLayers; ++layer) {
        lowest = std::make_unique<NestedRollingAverage>(samplesPerLayer, std::move(lowest));
    }
    return lowest;
}

void NestedRollingAverage::AddSample(double sample) {
    RollingAverage::AddSample(sample);
    if (NumSamples() < MaxSamples) return;
    if (m_parent) {
        m_parent->AddSample(Average);
    } else {
        engine::Log::Error(engine::Concat("AddSample(..) Run out of samples! ", Average));
    }
    Reset();
}

double NestedRollingAverage::GetAverage() const {
    double result = 0;
    double total = 0;
    double scale = 1;
    for (const NestedRollingAverage* layer = this; layer; layer = layer->Parent()) {
        double weight = scale * layer->NumSamples();
        double contribution = layer->Average * weight;
        if (contribution > 0) result = (total * result + contribution) / (total + weight);
        total += weight;
        scale *= layer->MaxSamples;
    }
    return result;
}

}  // namespace Tarvo
