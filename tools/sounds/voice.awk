# Sings a .voice source (see README.md) and prints the samples in sox's text format.
# The voice is a stack of harmonics, each as strong as the mouth's three resonances let it be.

BEGIN {
  TAU = 6.283185307179586
  TOP_HZ = 6000
  BLOCK = 32
  AIR_DAMPING = 0.95
  points = 0
  seed = 1
  tilt = 1
}

$1 == "breath" { breath = $2 }
$1 == "tilt" { tilt = $2 }
$1 == "tremble" { trembleHz = $2; tremblePitch = $3; trembleLoudness = $4 }
$1 ~ /^[0-9]/ {
  points++
  for (column = 1; column <= 6; column++) table[points, column] = $column
}

# Our own generator, since rand() differs from one awk to the next. Returns -1 to 1.
function random() {
  seed = seed * 16807 % 2147483647
  return seed / 1073741823.5 - 1
}

function glide(column) {
  return table[point, column] + (table[point + 1, column] - table[point, column]) * progress
}

function resonance(hz, centre, width) {
  return 1 / sqrt(1 + ((hz - centre) / width) ^ 2)
}

# Sets the strength that each harmonic heads for. Their power adds up to one, whatever the vowel.
function shapeMouth(pitch,    low, middle, high, k, hz, power) {
  low = glide(4); middle = glide(5); high = glide(6)
  for (k = 1; k <= harmonics; k++) {
    hz = k * pitch
    aim[k] = resonance(hz, low, 90) + 0.8 * resonance(hz, middle, 110) + 0.5 * resonance(hz, high, 160)
    aim[k] *= hz < TOP_HZ ? (1 - (hz / TOP_HZ) ^ 2) / k ^ tilt : 0
    power += aim[k] ^ 2
  }
  for (k = 1; k <= harmonics; k++) aim[k] /= sqrt(power)
  airTuning = 2 * AIR_DAMPING * cos(TAU * middle / rate)
}

END {
  for (point = 1; point <= points; point++)
    if (TOP_HZ / table[point, 2] > harmonics) harmonics = int(TOP_HZ / table[point, 2])

  print "; Sample Rate " rate
  print "; Channels 1"
  point = 1
  for (n = 0; (ms = 1000 * n / rate) < table[points, 1]; n++) {
    while (ms >= table[point + 1, 1]) point++
    progress = (1 - cos(TAU / 2 * (ms - table[point, 1]) / (table[point + 1, 1] - table[point, 1]))) / 2
    tremble = sin(TAU * trembleHz * n / rate)
    waver += 0.003 * (random() - waver)
    pitch = glide(2) * (1 + tremblePitch * tremble + 0.4 * waver)
    if (n % BLOCK == 0) shapeMouth(pitch)

    phase += TAU * pitch / rate
    sample = 0
    for (k = 1; k <= harmonics; k++) {
      strength[k] += (aim[k] - strength[k]) / BLOCK
      sample += strength[k] * sin(k * phase + 0.15 * k * k)
    }
    air = 0.04 * random() * (1 + sin(phase)) + airTuning * air1 - AIR_DAMPING ^ 2 * air2
    air2 = air1; air1 = air
    printf "%.6f %.7f\n", n / rate, 0.1 * glide(3) * (1 + trembleLoudness * tremble) * (sample + breath * air)
  }
}
