/*
 * Samples easing curves: from a start time and value, an end time and value and the current time,
 * a static function computes one float. A curve can be reached in three ways: by calling its
 * function directly, by fetching the std::function for an EaseType, or through an Ease, which
 * stores the span together with its evaluator and needs only the time on each call. EaseParameter
 * packs the five numbers, and it is the one argument an Evaluator takes, so built-in and
 * caller-made curves are interchangeable.
 */
#pragma once
#include <functional>

namespace corvash {

// Easing curves between two values over a time span. Every curve holds valueStart at or before
// timeStart and valueEnd at or after timeEnd, and depends only on the normalised time inside.
class EaseUtility {
public:
    // A name without a direction means in-and-out.
    enum class EaseType {
        // The numbers are fixed by hand. After Linear each family takes three in a row, in the
        // order in-and-out, in, out: Quad is 4, QuadIn 5, QuadOut 6. A number kept outside the
        // code means the same curve only as long as these stay unchanged.
        Linear = 0,
        Sine = 1,
        SineIn = 2,
        SineOut = 3,
        Quad = 4,
        QuadIn = 5,
        QuadOut = 6,
        Elastic = 7,
        ElasticIn = 8,
        ElasticOut = 9,
        Bounce = 10,
        BounceIn = 11,
        BounceOut = 12,
    };

    // Times and values alternate (start time, start value, end time, end value, now). All five are
    // floats, so two swapped arguments still compile.
    struct EaseParameter {
        float timeStart = 0.0f;
        float valueStart = 0.0f;
        float timeEnd = 0.0f;
        float valueEnd = 0.0f;
        float timeNow = 0.0f;

        // Leaves all five numbers at 0, which is a span of no length.
        EaseParameter() = default;
        // Not explicit, so a braced list of five floats can be passed where a const EaseParameter&
        // is expected.
        EaseParameter(float timeStart, float valueStart, float timeEnd, float valueEnd, float timeNow)
            : timeStart(timeStart), valueStart(valueStart), timeEnd(timeEnd), valueEnd(valueEnd), timeNow(timeNow) {}
    };

    using Evaluator = std::function<float(const EaseParameter&)>;

    // Has no field for the current time: Evaluate receives it and is const, so sampling does not
    // alter the span. The fields are public and can be changed after construction, the evaluator
    // included.
    class Ease {
    public:
        float timeStart = 0.0f;
        float valueStart = 0.0f;
        float timeEnd = 0.0f;
        float valueEnd = 0.0f;
        // Unset for a type outside the enumeration.
        Evaluator OnEvaluate;

        // There is no field for the type, so an Ease cannot be asked later which EaseType it was
        // built from.
        Ease(float timeStart, float valueStart, float timeEnd, float valueEnd, EaseType type);
        // Takes a curve supplied by the caller. The callable is handed times and values rather
        // than a normalised fraction, so scaling to the span is its own job.
        Ease(float timeStart, float valueStart, float timeEnd, float valueEnd, Evaluator evaluator);

        // Without an evaluator the value stays at valueStart.
        float Evaluate(float time) const;

        // These names put the direction first, while the enumeration puts it last: InSine here,
        // SineIn there. InOutSine corresponds to the plain Sine.
        static Ease Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
        static Ease InSine(float timeStart, float valueStart, float timeEnd, float valueEnd);
        static Ease OutSine(float timeStart, float valueStart, float timeEnd, float valueEnd);
        static Ease InOutSine(float timeStart, float valueStart, float timeEnd, float valueEnd);
        static Ease InQuad(float timeStart, float valueStart, float timeEnd, float valueEnd);
        static Ease OutQuad(float timeStart, float valueStart, float timeEnd, float valueEnd);
        static Ease InOutQuad(float timeStart, float valueStart, float timeEnd, float valueEnd);
        static Ease InElastic(float timeStart, float valueStart, float timeEnd, float valueEnd);
        static Ease OutElastic(float timeStart, float valueStart, float timeEnd, float valueEnd);
        static Ease InOutElastic(float timeStart, float valueStart, float timeEnd, float valueEnd);
        static Ease InBounce(float timeStart, float valueStart, float timeEnd, float valueEnd);
        static Ease OutBounce(float timeStart, float valueStart, float timeEnd, float valueEnd);
        static Ease InOutBounce(float timeStart, float valueStart, float timeEnd, float valueEnd);
    };

    // The evaluator of a type; empty for a value outside the enumeration.
    static Evaluator GetEvaluator(EaseType type);

    // Both linear forms share one name, so the bare function name cannot initialise an Evaluator;
    // a cast or a lambda has to pick the overload.
    static float LinearEvaluate(const EaseParameter& p);
    // On a straight line from value 10 at time 0 to value 20 at time 2, time 1 is halfway and
    // gives 15.
    static float LinearEvaluate(float timeStart, float valueStart, float timeEnd, float valueEnd, float timeNow);
    static float SineInEvaluate(const EaseParameter& p);
    // Outside the linear pair, word order separates the two forms: SineInEvaluate takes the packed
    // parameter, InSineEvaluate the five floats.
    static float InSineEvaluate(float timeStart, float valueStart, float timeEnd, float valueEnd, float timeNow);
    static float SineOutEvaluate(const EaseParameter& p);
    static float OutSineEvaluate(float timeStart, float valueStart, float timeEnd, float valueEnd, float timeNow);
    // The packed in-and-out form has no direction in its name; its five-float partner is
    // InOutSineEvaluate.
    static float SineEvaluate(const EaseParameter& p);
    static float InOutSineEvaluate(float timeStart, float valueStart, float timeEnd, float valueEnd, float timeNow);
    static float QuadInEvaluate(const EaseParameter& p);
    static float InQuadEvaluate(float timeStart, float valueStart, float timeEnd, float valueEnd, float timeNow);
    static float QuadOutEvaluate(const EaseParameter& p);
    static float OutQuadEvaluate(float timeStart, float valueStart, float timeEnd, float valueEnd, float timeNow);
    static float QuadEvaluate(const EaseParameter& p);
    static float InOutQuadEvaluate(float timeStart, float valueStart, float timeEnd, float valueEnd, float timeNow);
    static float ElasticInEvaluate(const EaseParameter& p);
    static float InElasticEvaluate(float timeStart, float valueStart, float timeEnd, float valueEnd, float timeNow);
    static float ElasticOutEvaluate(const EaseParameter& p);
    static float OutElasticEvaluate(float timeStart, float valueStart, float timeEnd, float valueEnd, float timeNow);
    static float ElasticEvaluate(const EaseParameter& p);
    static float InOutElasticEvaluate(float timeStart, float valueStart, float timeEnd, float valueEnd,
                                      float timeNow);
    static float BounceInEvaluate(const EaseParameter& p);
    static float InBounceEvaluate(float timeStart, float valueStart, float timeEnd, float valueEnd, float timeNow);
    static float BounceOutEvaluate(const EaseParameter& p);
    static float OutBounceEvaluate(float timeStart, float valueStart, float timeEnd, float valueEnd, float timeNow);
    static float BounceEvaluate(const EaseParameter& p);
    static float InOutBounceEvaluate(float timeStart, float valueStart, float timeEnd, float valueEnd,
                                     float timeNow);
};

}  // namespace corvash
