// Access to host arrays: in their own storage where a self-test has shown that to be safe, else through the host.
#pragma once

#include <span>
#include <vector>

#include "plugin/runtime/host_ref.h"

namespace qlx::plugin {

/// -1 for a nil or empty array.
HostInteger ArrayUBound(HostArray array);
/// The number of elements, limited to what an engine array record can count.
int arrayLength(HostArray array);

ObjectRef NewDoubleArray(HostInteger upperBound);
ObjectRef NewIntegerArray(HostInteger upperBound);
ObjectRef NewObjectArray(HostInteger upperBound);

/// The packed elements; null for a nil array and when direct access is off.
void* DirectArrayData(HostArray array);

// A nil array reads as zero and ignores writes. An index outside the array fails with `OutOfBoundsException`.
double REALGetArrayValueDouble(HostArray array, HostInteger index);
HostColor REALGetArrayValueColor(HostArray array, HostInteger index);
HostInteger REALGetArrayValueInteger(HostArray array, HostInteger index);
ObjectRef REALGetArrayValueObject(HostArray array, HostInteger index);
StringRef REALGetArrayValueString(HostArray array, HostInteger index);
void REALSetArrayValueDouble(HostArray array, HostInteger index, double value);
void REALSetArrayValueInteger(HostArray array, HostInteger index, HostInteger value);
/// Inserts before `index`, which must lie in 0 to the count.
void InsertArrayDouble(HostArray array, HostInteger index, double value);
/// Appends the object, which the array then holds as well. A nil array is left alone.
void AppendArrayObject(HostArray array, HostObject object);

// Every element in order, as the reads above give them one by one, but with the bound asked and the array's storage or
// procedure found once: for a loop over a whole array. Empty for a nil array.
std::vector<double> arrayDoubles(HostArray array);
std::vector<HostColor> arrayColors(HostArray array);
std::vector<HostInteger> arrayIntegers(HostArray array);
std::vector<ObjectRef> arrayObjects(HostArray array);
std::vector<StringRef> arrayStrings(HostArray array);

/// A new `Double` array of `count` zeros. Where the host has no memory for it, this fails with `OutOfMemoryException`
/// naming the count; nil where the host has no arrays.
ObjectRef NewDoubleArrayOf(std::size_t count);
/// A new `Double` array with a copy of the values; nil for a null pointer.
ObjectRef Doubles2RB(std::span<const double> values);
/// A new `Integer` array of the values, sign-extended.
ObjectRef Integers2RB(std::span<const int> values);

}  // namespace qlx::plugin
