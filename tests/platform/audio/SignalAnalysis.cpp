/*
 * Measures rendered audio offline: programme loudness and true peak through libebur128, the slope
 * of the spectrum through an averaged FFT, and clicks through linear prediction. The loudness
 * functions and the channel splitter take interleaved stereo, while the spectrum and click
 * functions take one channel, so a stereo render passes through the splitter first. No state is
 * kept between calls.
 */
#include "platform/audio/SignalAnalysis.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <numbers>
#include <numeric>

namespace nh::audio::testing {

Loudness measureLoudness(const std::vector<float>& interleavedStereo, float sampleRate) {
    return measureLoudness(std::vector<std::vector<float>>{interleavedStereo}, sampleRate);
}

Loudness measureLoudness(const std::vector<std::vector<float>>& takes, float sampleRate) {
    using Meter = std::unique_ptr<ebur128_state, void (*)(ebur128_state*)>;
    // The meters own the library states; the second vector holds the same pointers in the plain
    // array form the C call needs. Growing the first vector moves the owners, not the states, so
    // the pointers stay valid.
    std::vector<Meter> meters;
    std::vector<ebur128_state*> states;
    Loudness result;
    double peak = 0.0;
    for (const std::vector<float>& take : takes) {
        meters.emplace_back(ebur128_init(2, static_cast<unsigned>(sampleRate),
                                         EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK),
                            [](ebur128_state* state) { ebur128_destroy(&state); });
        states.push_back(meters.back().get());
        // The library counts frames, not samples: one frame is a left and right pair.
        ebur128_add_frames_float(states.back(), take.data(), take.size() / 2);
        for (unsigned index = 0; index < 2; ++index) {
            double channelPeak = 0.0;
            ebur128_true_peak(states.back(), index, &channelPeak);
            peak = std::max(peak, channelPeak);
        }
    }
    // Gating runs over the blocks of all takes together, which is not the same as averaging one
    // loudness per take.
    ebur128_loudness_global_multiple(states.data(), states.size(), &result.integratedLufs);
    // The peak is a linear amplitude: 0.5 gives about -6.02 dB. The floor keeps silence finite, at
    // -240 dB.
    result.truePeakDb = 20.0 * std::log10(std::max(peak, 1e-12));
    return result;
}

namespace {

// In-place radix-2 forward transform without scaling; the size must be a power of two.
void fft(std::vector<std::complex<double>>& data) {
    const std::size_t n = data.size();
    // Reorders the input by bit-reversed index, with j following i by a carry that runs from the
    // top bit down. For n = 8, i = 1, 2, 3 gives j = 4, 2, 6. Swapping only when i < j exchanges
    // each pair once instead of twice.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; (j & bit) != 0; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        if (i < j) {
            std::swap(data[i], data[j]);
        }
    }
    // Merges neighbouring transforms of half the length, so each pass relies on the one before: 2,
    // 4, 8 and on up to n.
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const double angle = -2.0 * std::numbers::pi / static_cast<double>(length);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += length) {
            std::complex<double> twiddle(1.0, 0.0);
            for (std::size_t k = 0; k < length / 2; ++k) {
                const auto even = data[i + k];
                const auto odd = data[i + k + length / 2] * twiddle;
                data[i + k] = even + odd;
                data[i + k + length / 2] = even - odd;
                twiddle *= step;
            }
        }
    }
}

} // namespace

SpectrumSlope spectrumSlope(const std::vector<float>& mono, float sampleRate, double lowHz,
                            double highHz) {
    constexpr std::size_t kSegment = 8192;
    std::vector<double> power(kSegment / 2, 0.0);
    std::vector<std::complex<double>> buffer(kSegment);
    std::size_t segments = 0;
    // Segments overlap by half and an incomplete last one is dropped: 16384 samples give three,
    // starting at 0, 4096 and 8192. At least 8192 samples are needed.
    for (std::size_t start = 0; start + kSegment <= mono.size();
         start += kSegment / 2, ++segments) {
        for (std::size_t i = 0; i < kSegment; ++i) {
            // A Hann window fades each segment to zero at its ends, so the cut edges don't leak
            // energy across the spectrum.
            const double window =
                0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / kSegment);
            buffer[i] = {mono[start + i] * window, 0.0};
        }
        fft(buffer);
        // The input is real, so the upper half of the bins mirrors the lower and is left out.
        for (std::size_t bin = 0; bin < power.size(); ++bin) {
            power[bin] += std::norm(buffer[bin]);
        }
    }
    // Third-octave bands: average power density, then a least-squares line in dB per octave.
    std::vector<double> octaves;
    std::vector<double> levels;
    const double binHz = sampleRate / static_cast<double>(kSegment);
    // The factor 1.0001 keeps the last centre when repeated multiplication rounds it slightly
    // above highHz.
    for (double centre = lowHz; centre <= highHz * 1.0001; centre *= std::pow(2.0, 1.0 / 3.0)) {
        // A band reaches a sixth of an octave to either side of its centre. At 48000 Hz a bin is
        // about 5.86 Hz wide, so the 1000 Hz band covers bins 152 to 191. The top band's upper
        // edge must stay below half the sample rate.
        const auto first = static_cast<std::size_t>(centre * std::pow(2.0, -1.0 / 6.0) / binHz);
        const auto last = static_cast<std::size_t>(centre * std::pow(2.0, 1.0 / 6.0) / binHz);
        const double sum =
            std::accumulate(power.begin() + static_cast<std::ptrdiff_t>(first),
                            power.begin() + static_cast<std::ptrdiff_t>(last + 1), 0.0);
        octaves.push_back(std::log2(centre));
        // Dividing by the number of bins gives density, so wider high bands don't read louder:
        // white noise comes out flat. The levels have no absolute reference, which shifts the line
        // but not its slope.
        levels.push_back(10.0 * std::log10(sum / static_cast<double>(last + 1 - first) /
                                           static_cast<double>(segments)));
    }
    const double count = static_cast<double>(octaves.size());
    const double meanX = std::accumulate(octaves.begin(), octaves.end(), 0.0) / count;
    const double meanY = std::accumulate(levels.begin(), levels.end(), 0.0) / count;
    double covariance = 0.0;
    double variance = 0.0;
    for (std::size_t i = 0; i < octaves.size(); ++i) {
        covariance += (octaves[i] - meanX) * (levels[i] - meanY);
        variance += (octaves[i] - meanX) * (octaves[i] - meanX);
    }
    SpectrumSlope result;
    // The slope needs at least two bands, otherwise the variance is zero.
    result.dbPerOctave = covariance / variance;
    for (std::size_t i = 0; i < octaves.size(); ++i) {
        const double fitted = meanY + result.dbPerOctave * (octaves[i] - meanX);
        result.rippleDb = std::max(result.rippleDb, std::fabs(levels[i] - fitted));
    }
    return result;
}

namespace {

// Levinson-Durbin on the block's autocorrelation: predictor coefficients a[1..order].
std::vector<double> linearPredictor(const float* block, std::size_t length, std::size_t order) {
    std::vector<double> correlation(order + 1, 0.0);
    for (std::size_t lag = 0; lag <= order; ++lag) {
        for (std::size_t i = lag; i < length; ++i) {
            correlation[lag] += static_cast<double>(block[i]) * block[i - lag];
        }
    }
    std::vector<double> a(order + 1, 0.0);
    // A silent block gets all-zero coefficients, which predict zero.
    if (correlation[0] <= 0.0) {
        return a;
    }
    correlation[0] *= 1.0 + 1e-9; // white-noise correction keeps the recursion stable
    double error = correlation[0];
    for (std::size_t i = 1; i <= order; ++i) {
        // Takes from this lag's correlation what the shorter predictor already explains. With
        // correlations 1, 0.9, 0.81 the first step gives 0.9 and leaves an error of 0.19; the
        // second gives 0.81 - 0.9 * 0.9 = 0, so one coefficient suffices.
        double reflection = correlation[i];
        for (std::size_t j = 1; j < i; ++j) {
            reflection -= a[j] * correlation[i - j];
        }
        reflection /= error;
        // The update pairs a[j] with a[i - j], so it must read the old values while writing the
        // new ones.
        std::vector<double> previous = a;
        a[i] = reflection;
        for (std::size_t j = 1; j < i; ++j) {
            a[j] = previous[j] - reflection * previous[i - j];
        }
        error *= 1.0 - reflection * reflection;
        // Nothing is left to predict; the higher coefficients stay zero.
        if (error <= 0.0) {
            break;
        }
    }
    return a;
}

} // namespace

std::vector<std::size_t> findClicks(const std::vector<float>& mono, double threshold) {
    constexpr std::size_t kBlock = 4096;
    constexpr std::size_t kOrder = 16;
    constexpr std::size_t kHalfWindow = 512;
    constexpr double kAudibleFraction =
        0.01; // a residual below -40 dB of the local level is inaudible
    constexpr double kAudibleFloor = 1e-4; // ... and so is one below -80 dBFS
    std::vector<double> residual(mono.size(), 0.0);
    // Starting at kOrder keeps mono[i - k] inside the signal; later blocks read their first
    // predictions' history from the block before.
    for (std::size_t start = kOrder; start < mono.size(); start += kBlock) {
        const std::size_t length = std::min(kBlock, mono.size() - start);
        // A tail of 64 samples or fewer is too short to fit; its residual stays zero, so no click
        // is reported there.
        if (length <= 4 * kOrder) {
            break;
        }
        const std::vector<double> a = linearPredictor(mono.data() + start, length, kOrder);
        for (std::size_t i = start; i < start + length; ++i) {
            double prediction = 0.0;
            for (std::size_t k = 1; k <= kOrder; ++k) {
                prediction += a[k] * mono[i - k];
            }
            residual[i] = mono[i] - prediction;
        }
    }
    // Local RMS of the residual and of the signal from running sums.
    std::vector<double> residualEnergy(mono.size() + 1, 0.0);
    std::vector<double> signalEnergy(mono.size() + 1, 0.0);
    for (std::size_t i = 0; i < mono.size(); ++i) {
        // Each entry holds the sum of everything before it, so the energy of [from, to) is one
        // subtraction, whatever the window's length.
        residualEnergy[i + 1] = residualEnergy[i] + residual[i] * residual[i];
        signalEnergy[i + 1] = signalEnergy[i] + static_cast<double>(mono[i]) * mono[i];
    }
    std::vector<std::size_t> clicks;
    for (std::size_t i = kOrder; i < mono.size(); ++i) {
        const std::size_t from = i > kHalfWindow ? i - kHalfWindow : 0;
        const std::size_t to = std::min(mono.size(), i + kHalfWindow);
        // The predictor smears a click over the next kOrder residuals: leave them out of its scale.
        const std::size_t gapFrom = std::max(from, i > 4 ? i - 4 : 0);
        const std::size_t gapTo = std::min(to, i + kOrder + 4);
        // Away from the ends this is 1024 - 24 = 1000 samples.
        const double count = static_cast<double>(to - from - (gapTo - gapFrom));
        const double residualRms = std::sqrt((residualEnergy[to] - residualEnergy[from] -
                                              (residualEnergy[gapTo] - residualEnergy[gapFrom])) /
                                             count);
        const double signalRms = std::sqrt((signalEnergy[to] - signalEnergy[from]) / count);
        const double magnitude = std::fabs(residual[i]);
        // All three limits must be exceeded. With a threshold of 8, a residual RMS of 0.001 and a
        // signal RMS of 0.1 they are 0.008, 0.001 and 0.0001, so the first decides.
        if (magnitude > threshold * residualRms && magnitude > kAudibleFraction * signalRms &&
            magnitude > kAudibleFloor) {
            // One click raises several residuals, so hits up to 64 samples after the last reported
            // position are merged into it: after 1000, the next can be 1065.
            if (clicks.empty() || i > clicks.back() + 64) {
                clicks.push_back(i);
            }
        }
    }
    return clicks;
}

std::vector<float> channel(const std::vector<float>& interleavedStereo, std::size_t index) {
    // The index must be 0 or 1; a trailing sample without its partner is dropped.
    std::vector<float> mono(interleavedStereo.size() / 2);
    for (std::size_t i = 0; i < mono.size(); ++i) {
        mono[i] = interleavedStereo[2 * i + index];
    }
    return mono;
}

} // namespace nh::audio::testing
