#pragma once

// The normal distribution as the capability figures use it: its density and distribution
// function, and the probability of the Anderson-Darling normality test.

// The standard normal distribution function Φ(z).
double NormalCdf(double z);
// The quantile of the standard normal distribution, Φ⁻¹(p), for 0 < p < 1.
double NormalQuantile(double p);

// The density of the normal distribution of the given mean and standard deviation (> 0) at x.
double NormalDensity(double x, double mean, double sigma);
// The p-value of the Anderson-Darling test from the statistic adjusted for the sample size,
// A*² = A²(1 + 0.75/n + 2.25/n²), by the approximation of D'Agostino and Stephens (1986); in
// [0, 1].
double AndersonDarlingPValue(double adjusted);
