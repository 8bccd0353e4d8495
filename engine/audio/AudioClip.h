#pragma once
// A sound: its name, its length in seconds and, when decoded, its samples. Shared by the sources and
// lists that play it (`AudioClipPtr`); a clip without samples still plays for its length.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, float lengthSeconds) : m_name(std::move(name)), m_length(lengthSeconds < 0 ? 0 : lengthSeconds) {}
    // Interleaved float samples; the length follows from them.
    AudioClip(std::string name, std::vector<float> samples, int frequency, int channels);

    static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds) {
        return std::make_shared<AudioClip>(std::move(name), lengthSeconds);
    }

    const std::string& name() const { return m_name; }
    float length() const { return m_length; }
    int frequency() const { return m_frequency; }
    int channels() const { return m_channels; }
    const std::vector<float>& samples() const { return m_samples; }
    bool HasSamples() const { return !m_samples.empty(); }

private:
    std::string m_name;
    float m_length = 0;
    int m_frequency = 0;
    int m_channels = 0;
    std::vector<float> m_samples;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

} // namespace engine
